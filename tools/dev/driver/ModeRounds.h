#pragma once

#include <map>

#include "dev/driver/Wayfinder.h"
#include "server/Goals.h"

namespace torvane::dev {

/// A player's daily round of what the game offers beside the campaign: the sign-in, the draws, the mails and tasks,
/// the arena, the mine, the expedition, the challenges, the elite levels, the shops and the rest of the menu. Each
/// mode is used through its screens on the first visit after it has opened, and once a day from then on, and each use
/// is checked to have done what it should: a failed check throws.
class ModeRounds {
public:
    ModeRounds(Driver& game, Wayfinder& way) : game_(game), way_(way) {}

    /// Uses each mode that is open and has not been used today, and claims what the tasks have earned.
    void visit();

    /// How often each mode was used, by its name.
    const std::map<std::string, int>& uses() const { return uses_; }

private:
    /// Whether the mode is open and still to be used today; the use is counted when it is.
    bool isDue(const std::string& mode, std::string_view building = {});
    void used(const std::string& mode) { ++uses_[mode]; }
    /// Counts a battle of the mode, and its win apart.
    void fought(const std::string& mode, const BattleReport& report);
    [[noreturn]] void fail(const std::string& mode, const std::string& what) const;

    void signIn();
    void claimSevenDays();
    void draw();
    void readMail();
    void claimTasks();
    void fightArena();
    void buyInArenaShop();
    void lookAtRankings();
    void mine();
    void goOnExpedition();
    void rushBosses();
    void pushTowers();
    void challenge(std::string_view building, std::string_view screen, const std::string& mode);
    void fightElite();
    /// Sweeps the last elite level of the chapter that has three stars and tries left.
    void sweepElite(int chapter);
    void buyInShop();
    void readActivities();
    void playStory();

    /// Buys the first of the shop's goods that the player can pay for; false when there is none.
    bool buyFirstAffordable(const std::string& mode);
    /// In a team's editor: fills the team with the best soldiers, saves it, and checks that the server has it.
    void arrangeTeam(protocol::TeamType type, std::string_view editor, std::string_view save);
    /// Clears each squad of the editor and fills it again, card by card, with the strongest soldiers.
    void fillSquads(int squads, int places);
    int shownCount(std::string_view path) const;
    /// The opponent's card of the lowest level.
    int lowestLevelCard() const;
    /// The count of a deed that the server has logged today.
    int logged(server::Deed deed);

    Driver& game_;
    Wayfinder& way_;
    std::map<std::string, int> uses_;
    /// The game day on which each mode was last used.
    std::map<std::string, int64_t> usedOn_;
};

} // namespace torvane::dev
