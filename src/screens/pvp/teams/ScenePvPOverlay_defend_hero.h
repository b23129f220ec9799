#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// Chooses the hero of the arena's defence for the wave editor, and saves the team at once.
class ScenePvPOverlay_defend_hero final : public OriginalOverlayNew {
public:
    explicit ScenePvPOverlay_defend_hero(App& app) : OriginalOverlayNew(app, "PvPOverlayUI_defend_hero") {}

private:
    void createUI() override;
    Node& place(int heroType) const;
    void choose(int heroType);
};

} // namespace torvane
