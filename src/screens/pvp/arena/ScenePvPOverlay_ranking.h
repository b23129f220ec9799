#pragma once

#include "engine/ScrollView.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// The six rankings of the player's group, with the player's own place above the list. It is a scene, not an overlay.
class ScenePvPOverlay_ranking final : public OriginalSceneNew {
public:
    explicit ScenePvPOverlay_ranking(App& app) : OriginalSceneNew(app, "PvPOverlayUI_ranking") {}

private:
    void createUI() override;
    void addTabs();
    void select(protocol::RankingType tab);
    void drawOwnRow(protocol::RankingType tab);
    void drawList(protocol::RankingType tab, const protocol::RankingList& ranking);
    Group& addRow(Group& parent, std::string_view table, const std::string& name, const std::string& profile) const;
    void drawPlace(Group& row, int place) const;
    void preview(protocol::TeamType type, protocol::Id player);

    ScrollView* tabs_ = nullptr;
    ScrollView* list_ = nullptr;
};

} // namespace torvane
