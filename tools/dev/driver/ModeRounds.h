#pragma once

#include "dev/driver/DailyFights.h"

namespace torvane::dev {

/// A player's daily round of what the game offers beside the campaign: the sign-in, the seven-day bonus, the mail, the
/// lucky draw, the fights of DailyFights, the shops, the rankings, the events and the task board. Each mode is used
/// through its screens on the first visit after it has opened, and once a day from then on, and each use is checked to
/// have done what it should: a failed check throws, naming the mode.
class ModeRounds {
public:
    ModeRounds(Driver& game, Wayfinder& way) : game_(game), way_(way), log_(game), fights_(game, way, log_) {}

    /// Uses each mode that is open and has not been used today, and claims what the tasks have earned.
    void visit();

    /// How often each mode was used, by its name.
    const std::map<std::string, int>& uses() const { return log_.uses(); }

private:
    void signIn();
    void claimSevenDays();
    void readMail();
    /// The free coin draws, waiting out their five minutes, the free diamond draw, and a paid one with the diamonds
    /// beyond a reserve.
    void draw();
    void buyInArenaShop();
    void buyInShop();
    /// Buys the first of the shop's goods that the player can pay for; false when there is none.
    bool buyFirstAffordable(const std::string& mode);
    void lookAtRankings();
    void readActivities();
    void claimTasks();

    Driver& game_;
    Wayfinder& way_;
    ModeLog log_;
    DailyFights fights_;
};

} // namespace torvane::dev
