#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// Tells that the player's level has risen, and the caps with it. A touch anywhere closes it.
class ScenePlayerUp final : public OriginalOverlayNew {
public:
    explicit ScenePlayerUp(App& app) : OriginalOverlayNew(app, "PlayerUpUI") {}

private:
    void createUI() override;
    void didShow() override {}
    void destroyUI() override;

    void showRise(int row, int from);
};

} // namespace torvane
