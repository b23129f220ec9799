#pragma once

#include "dev/driver/ModeLog.h"
#include "dev/driver/Wayfinder.h"

namespace torvane::dev {

/// The fights of a player's daily round: the arena, the mine, the expedition, the boss rush and the tower push, an
/// elite level and its sweep, and the story event. Each teams up as a player would, fights through the screens and
/// checks that the server has logged the fight.
class DailyFights {
public:
    DailyFights(Driver& game, Wayfinder& way, ModeLog& log) : game_(game), way_(way), log_(log) {}

    /// Arranges the defence, which fights the arena's attacks, then attacks while the day allows and reads the log.
    void fightArena();
    /// Collects the mine, arranges its team and raids while the day allows.
    void mine();
    /// Fights the sections in turn until a loss, and opens the purses of those won.
    void goOnExpedition();
    void rushBosses();
    void pushTowers();
    /// Fights the next elite level of the latest chapter that has one, and sweeps one won with three stars.
    void fightElite();
    /// Plays the step of the story event whose head stands on the menu.
    void playStory();

private:
    void challenge(std::string_view building, std::string_view screen, const std::string& mode);
    /// Sweeps the last elite level of the chapter that has three stars and tries left.
    void sweepElite(int chapter);
    /// In a team's editor: fills the team with the best soldiers, saves it, and checks that the server has it.
    void arrangeTeam(protocol::TeamType type, std::string_view editor, std::string_view save);
    /// Clears each squad of the editor and fills it again, card by card, with the strongest soldiers.
    void fillSquads(int squads, int places);
    /// The opponent's card of the lowest level.
    int lowestLevelCard() const;

    Driver& game_;
    Wayfinder& way_;
    ModeLog& log_;
};

} // namespace torvane::dev
