#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"

namespace torvane {

/// The one entrance to every battle: it reads the battle's skeletons ahead and chooses its scene.
class SceneLoading final : public OriginalScene {
public:
    SceneLoading(App& app, BattleParams battle) : OriginalScene(app, "LoadingUI"), battle_(std::move(battle)) {}

private:
    void createUI() override;
    void didShow() override;
    void load();
    void enterBattle();

    BattleParams battle_;
};

/// The name of the scene in which a battle is fought.
std::string battleSceneOf(const BattleParams& battle);

} // namespace torvane
