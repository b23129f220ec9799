#pragma once

#include "screens/battle/OriginalSceneGame.h"
#include "screens/battle/scripted/BattleScript.h"

namespace torvane {

/// A unit that a script directs. It may fall, and be gone, at any step.
using Actor = Handle<battle::Unit>;

bool hasFallen(const Actor& actor);
void setLeftBound(const Actor& actor, double x);
void setRightBound(const Actor& actor, double x);
/// The fallen say nothing.
void say(const Actor& actor, std::string_view key);

/// A battle with a script, and with units of its own that stay off the progress strip.
class ScriptedScene : public OriginalSceneGame {
public:
    using OriginalSceneGame::OriginalSceneGame;

protected:
    BattleScript script;

    void updateScript() override { script.update(battle()); }

    /// The bound is the forward one, as the factories take it.
    Actor stageSoldier(std::string_view kind, int soldierLevel, double x, double rightBound);
    Actor stageMonster(std::string_view id, double x, double leftBound);

    battle::Hero& hero() const { return *battle().mainHero(); }
};

} // namespace torvane
