#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"

namespace torvane {

/// The stage for the dialogue before a battle. The loading screen follows it.
class SceneStory final : public OriginalScene {
public:
    SceneStory(App& app, BattleParams battle) : OriginalScene(app), battle_(std::move(battle)) {}

    void refreshScene() override;

private:
    void createUI() override;

    BattleParams battle_;
};

} // namespace torvane
