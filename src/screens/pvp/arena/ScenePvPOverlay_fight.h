#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// The arena fights that the player started or withstood, each with its outcome and the change of rank.
class ScenePvPOverlay_fight final : public OriginalOverlayNew {
public:
    explicit ScenePvPOverlay_fight(App& app) : OriginalOverlayNew(app, "PvPOverlayUI_fight") {}

private:
    void createUI() override;
    void fillRow(Group& row, const protocol::FightRecord& fight) const;
};

} // namespace torvane
