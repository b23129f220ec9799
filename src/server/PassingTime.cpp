/*
 * Catches a player up by comparing time points kept in the record with the present. passTime
 * settles action points and the mine first, then the month and the day, and finally the derived
 * flags. Each step moves its own time point forward as it pays out, so a second call at the same
 * moment grants nothing more.
 */
#include "server/PassingTime.h"

#include <algorithm>

#include "catalog/GameData.h"
#include "protocol/Envelope.h"
#include "server/Gifts.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr int64_t msPerAction = catalog::apInterval * 1000;
constexpr int storyPlaces = 5;

// After 2.5 intervals with 5 points missing, 2 points are added and the time point advances by 2
// intervals, so the half interval still counts. Points above the maximum are kept, since missing
// is then 0.
void regainActions(General& general, const Moment& now) {
    const int64_t steps = std::max<int64_t>(0, now.ms - general.apRecoverTimePoint) / msPerAction;
    const int missing = std::max(0, general.maxAction - general.actions);
    // Limiting the steps to what is missing comes before the cast, so a very long absence cannot
    // overflow the int.
    general.actions += static_cast<int>(std::min<int64_t>(steps, missing));
    // The wait for a point begins when one is missing, and never in the future of a clock that was set back.
    general.apRecoverTimePoint =
        steps >= missing ? now.ms : std::min(now.ms, general.apRecoverTimePoint + steps * msPerAction);
}

void workMine(Player& player, const Context& context) {
    const MineRules& rules = context.tables.rules.mine;
    General& general = player.general;
    // While the mine is closed the mark follows the clock, so that time is not paid for once it
    // opens. A mark in the future, from a clock that was set back, is also pulled to the present.
    if (general.level < rules.opensAtLevel || player.minedUntil > context.now.seconds) {
        player.minedUntil = context.now.seconds;
    }
    const int64_t hoursPassed = (context.now.seconds - player.minedUntil) / secondsPerHour;
    if (hoursPassed == 0) {
        return;
    }
    // Moves by whole hours only: after 90 minutes one hour is paid and 30 minutes remain for next
    // time. Hours beyond the capacity are passed over too, so they cannot be claimed later.
    player.minedUntil += hoursPassed * secondsPerHour;
    const int hours = static_cast<int>(std::min<int64_t>(hoursPassed, rules.capacityHours));
    general.mineralsCoins = std::min(general.mineralsCoins + hours * catalog::mineProduction(general.level),
                                     mineCapacity(player, context.tables));
    player.hoursMined += hours;
    // With 8 hours per diamond, 5 hours carried over and 6 new ones make 11: one diamond, and 3
    // hours carried on. The remainder must be taken after the division.
    general.mineralsDiamond = std::min(general.mineralsDiamond + player.hoursMined / rules.hoursPerDiamond,
                                       rules.capacityHours / rules.hoursPerDiamond);
    player.hoursMined %= rules.hoursPerDiamond;
}

// The rows must ascend by rank, as the first that fits is taken: with rows for 1, 10 and 50, rank
// 7 gets the row for 10. Rank 0 would fit the first row, hence the test for a held rank.
void sendRankReward(Player& player, const Context& context) {
    const std::vector<RankReward>& rewards = context.tables.rules.arena.rankRewards;
    const auto reward = std::ranges::find_if(rewards, [&](const RankReward& row) { return player.rank <= row.rank; });
    if (player.rank > 0 && reward != rewards.end()) {
        sendMail(player, rewardMail(MailType::ArenaReward, reward->gift), context.now);
    }
}

// Runs once however many days were missed, so attempts do not pile up and one rank reward is
// mailed. Only the month card counts each midnight.
void turnDay(Player& player, const Context& context) {
    General& general = player.general;
    // Must read player.day before the next line overwrites it. A card with 30 days left, last seen
    // 3 days ago, drops to 27.
    general.monthCardCount = std::max(0, general.monthCardCount - (context.now.dayNumber() - player.day));
    player.day = context.now.dayNumber();
    renewAllowances(player, context.tables);
    general.signedToday = 0;
    general.sevenSigned = general.sevenDay >= std::ssize(context.tables.rewards.sevenDays);
    // The tutorial ends by claiming the task of three wins, however many days those took.
    if (!general.isHelp) {
        player.today = {};
    }
    for (ChapterProgress& chapter : player.eliteMap) {
        for (Section& section : chapter.sections) {
            section.count = Section::eliteTries;
            section.purchaseCount = 0;
        }
    }
    sendRankReward(player, context);
}

void turnMonth(Player& player, const Moment& now) {
    player.month = now.monthNumber();
    player.general.signDay = 0;
    player.boughtInEvent = 0;
}

// After 6 steps claimed, step 7 is next, at position 6 % 5 + 1 = 2, and it needs firstLevel + 6 *
// levelsPerStep. Once all are claimed, the step stays at the last one. A true stepStatus means
// that there is nothing to play now.
StoryProgress storyProgress(const Player& player, const StoryRules& rules) {
    const int steps = static_cast<int>(rules.heroes.size());
    const int step = std::min(player.storySteps + 1, steps);
    const bool isFinished = player.storySteps >= steps;
    const bool isDue =
        !player.today.playedStory && player.general.level >= rules.firstLevel + (step - 1) * rules.levelsPerStep;
    return {.step = step,
            .stepStatus = isFinished || !isDue,
            .finishStatus = isFinished,
            .indexPosition = (step - 1) % storyPlaces + 1};
}

} // namespace

void passTime(Player& player, const Context& context) {
    regainActions(player.general, context.now);
    workMine(player, context);
    // Both tests ask for a later month or day, so a clock that was set back turns neither.
    if (context.now.monthNumber() > player.month) {
        turnMonth(player, context.now);
    }
    if (context.now.dayNumber() > player.day) {
        turnDay(player, context);
    }
    // Runs last because the flags depend on the attempts and deeds that a new day resets.
    deriveFlags(player, context.tables);
}

// Sets the counts instead of adding to them, so unused attempts are lost. The VIP level must
// already be up to date.
void renewAllowances(Player& player, const Tables& tables) {
    General& general = player.general;
    const Privileges& privileges = tables.privileges(general.isVip);
    general.buyActionsCount = privileges.actionPurchases;
    general.buyActionstTotal = 1;
    general.buyCoinsCount = privileges.coinPurchases;
    general.buyCoinsTotal = 1;
    general.resetEliteCount = privileges.eliteResets;
    general.pvpCount = tables.rules.arena.attacks;
    general.buyPvpCount = privileges.arenaRefills;
    general.mineralCount = catalog::dailyMineAttacks(general.isVip);
    general.towerCount = tables.rules.challengeAttempts;
    general.bossCount = tables.rules.challengeAttempts;
    player.draws.coinCount = tables.rules.freeCoinDraws;
}

// Also clears the upgrade flag, so code that reports a rise must set it after this call.
void deriveFlags(Player& player, const Tables& tables) {
    General& general = player.general;
    // The flag shows only while no attempt has been used.
    const auto newsOf = [&](int attemptsLeft) { return attemptsLeft >= tables.rules.challengeAttempts ? "new" : ""; };
    general.towerNew = newsOf(general.towerCount);
    general.bossNew = newsOf(general.bossCount);
    general.expeditionFight = player.timesToday(Deed::ExpeditionWin) == 0;
    general.version = protocol::version;
    // A rise is reported in the one answer that brings it.
    general.upgrade = false;
    player.juqing = storyProgress(player, tables.rules.story);
}

int mineCapacity(const Player& player, const Tables& tables) {
    return tables.rules.mine.capacityHours * catalog::mineProduction(player.general.level);
}

} // namespace torvane::server
