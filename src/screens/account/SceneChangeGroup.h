#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/AccountParams.h"

namespace torvane {

/// The start screen: the chosen server group, the announcement, and the button that loads the game.
class SceneChangeGroup final : public OriginalScene {
public:
    SceneChangeGroup(App& app, ChangeGroupParams group)
        : OriginalScene(app, "ChangeGroupUI"), group_(std::move(group)) {}

private:
    void createBackground() override;
    void createUI() override;
    void start();

    ChangeGroupParams group_;
};

} // namespace torvane
