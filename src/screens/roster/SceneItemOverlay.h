#pragma once

#include <optional>

#include "shell/OriginalScene.h"
#include "shell/params/RosterParams.h"

namespace torvane {

/// Changes the piece in one slot of a hero: it lists the slot's six pieces, and compares the one that is tapped with
/// the one that is worn.
class SceneItemOverlay final : public OriginalOverlayNew {
public:
    SceneItemOverlay(App& app, SlotParams params) : OriginalOverlayNew(app, "ItemOverlayUI"), worn_(params.worn) {}

private:
    void createUI() override;
    void addTiles();
    void showWorn();
    void choose(catalog::ItemId id);
    void equip();
    void showIcon(Group& holder, catalog::ItemId id) const;
    void moveMark(int quality);

    catalog::ItemId worn_;
    std::optional<catalog::ItemId> chosen_;
    Handle<Node> mark_;
};

} // namespace torvane
