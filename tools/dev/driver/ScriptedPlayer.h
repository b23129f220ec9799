#pragma once

#include <optional>

#include "battle/Battle.h"
#include "dev/driver/Driver.h"

namespace torvane {
class OriginalSceneGame;
}

namespace torvane::dev {

/// Starts a level with the hero and the team that it recommends, at `strength` times its recommended power. Only the
/// client's mirror is given that power; the server's player stays as it is.
void enterLevel(Driver& game, catalog::MapId map, bool isElite = false, double strength = 1);

/// The battle on the screen. Throws when there is none.
OriginalSceneGame& battleScene(const Driver& game);

struct BattleReport {
    std::optional<battle::Outcome> outcome; ///< None when the time ran out first.
    int stars = 0;
    double seconds = 0;
};

/// Fights the battle on the screen as a competent player would, by touching the real controls: it sends the soldiers
/// of the team in turn, casts at what is in reach, finishes what can be finished, and keeps the hero back while it is
/// wounded, outflanked or without an escort.
class ScriptedPlayer {
public:
    /// An idle player only closes what pauses the battle.
    explicit ScriptedPlayer(Driver& game, bool isIdle = false) : game_(game), isIdle_(isIdle) {}

    /// Plays until the battle is decided, or its clock reaches the limit. It may be called again to go on.
    BattleReport play(double limitSeconds = 600);

private:
    enum class Heading { None, Left, Right };

    void dismissInterruption();
    void act();
    bool execute();
    /// Once the front has fallen, food is saved for a whole company, for soldiers sent one by one die one by one.
    bool musters();
    void sendSoldier();
    std::optional<size_t> urgentSlot() const;
    void castSkill();
    void leadHero();
    void steer(Heading heading);
    /// The x of the nearest enemy unit or building that still stands.
    std::optional<double> enemyFront() const;
    bool press(const Node& control);

    Driver& game_;
    bool isIdle_;
    bool isMustering_ = false;
    size_t nextSlot_ = 0;
    int nextSkill_ = 1;
    Heading heading_ = Heading::None;
};

} // namespace torvane::dev
