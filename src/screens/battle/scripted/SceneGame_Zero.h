#pragma once

#include "screens/battle/scripted/ScriptedScene.h"

namespace torvane {

/// The prologue: a battle that cannot be lost, in which the player casts one skill and strikes one finishing blow, the
/// other heroes ride in, and the enemy's king ends it all in a flash of white.
class SceneGame_Zero final : public ScriptedScene {
public:
    using ScriptedScene::ScriptedScene;

private:
    struct Ally;

    void createUI() override;
    void clickScreen(const Touch& /*touch*/) override {}

    void stageField();
    void uploadPrologue();

    void scriptOpening();
    void scriptDuel();
    void scriptAllies();
    void scriptFinale();

    void pointAtSkill();
    bool isExecuteOffered() const;
    void waitForExecute();
    void bringBoss();
    Handle<battle::Hero> join(const Ally& ally);
    void showOff(battle::Hero& ally, int skill, std::string_view textKey);
    void speak(const battle::Hero& ally, std::string_view textKey);
    /// Moves the whole picture, HUD and all.
    void glide(double ms, double scale, Vec2 position, Easing easing);

    Actor monster1_;
    Actor soldier2_;
    Actor boss_;
    Handle<battle::Hero> hero2_;
    Handle<battle::Hero> hero3_;
    Handle<battle::Hero> hero4_;
    Handle<Group> epilogue_;
};

} // namespace torvane
