/*
 * Applies a GeneralChange to a player's record. applyChange() first drops repeated purchases, then
 * settles the amounts, then stores the other fields, and derives the flags last from the result.
 * Amounts are differences, while the name, head, limit, castle and tutorial step are new values. A
 * refusal part-way leaves the player partly changed, so the player must not be saved after one.
 */
#include "server/GeneralUpdate.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"
#include "catalog/UnitId.h"
#include "server/Gifts.h"
#include "server/PassingTime.h"

namespace torvane::server {
namespace {

using namespace protocol;

bool hasSameLevels(const std::vector<CastleEntry>& one, const std::vector<CastleEntry>& other) {
    return std::ranges::equal(one, other, {}, &CastleEntry::level, &CastleEntry::level);
}

/// These two purchases carry no request id, but a retry shows by asking for what is stored already.
bool isRepeatedPurchase(const General& general, const GeneralChange& change) {
    // With a limit of 4 stored, a change that asks for 4 is a retry, and applyChange() skips it
    // whole, price included. An absent limit equals no number.
    return (change.castleBaseList && hasSameLevels(*change.castleBaseList, general.castleBaseList)) ||
           change.soldierLimit == general.soldierLimit;
}

void addAmounts(Player& player, const GeneralChange& change) {
    General& general = player.general;
    // An absent amount counts as 0 and a negative one is a payment: coins of -50 take 50. The last
    // argument is the reason given for a refusal.
    adjust(general.coins, change.coins.value_or(0), reason::noCoins);
    adjust(general.diamonds, change.diamonds.value_or(0), reason::noDiamonds);
    adjust(general.pvpCoins, change.pvpCoins.value_or(0), reason::noPvpCoins);
    changeActions(player, change.actions.value_or(0));
    adjust(general.pvpCount, change.pvpCount.value_or(0), reason::noneLeft);
    adjust(general.towerCount, change.towerCount.value_or(0), reason::noneLeft);
    adjust(general.bossCount, change.bossCount.value_or(0), reason::noneLeft);
    adjust(general.buyActionsCount, change.buyActionsCount.value_or(0), reason::noneLeft);
    adjust(general.buyActionstTotal, change.buyActionstTotal.value_or(0), reason::noneLeft);
    adjust(general.buyCoinsCount, change.buyCoinsCount.value_or(0), reason::noneLeft);
    adjust(general.buyCoinsTotal, change.buyCoinsTotal.value_or(0), reason::noneLeft);
    // A raise of pvpCount uses up one buyPvpCount whatever its size, so +5 takes one. An absent
    // value compares as less than 0 and does not enter.
    if (change.pvpCount > 0) {
        adjust(general.buyPvpCount, -1, reason::noneLeft);
    }
}

void rename(Player& player, const std::string& name, const Realm& realm) {
    // Bytes are read as unsigned because a signed char would make those of UTF-8 letters negative,
    // and so less than a space.
    const bool isPrintable = std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
    require(!trim(name).empty() && name.size() <= longestPlayerName && isPrintable, reason::badName);
    // Keeping one's own name is allowed without the search, which would find this very player.
    require(name == player.general.name || realm.playerNamed(name) == 0, reason::nameTaken);
    player.general.name = name;
}

void chooseHead(General& general, const std::string& profile) {
    const int number = catalog::unitNumber(profile);
    // Rebuilding the name from its number accepts a single spelling: "head_b_07" differs from
    // "head_b_7" and is refused.
    require(number >= 1 && number <= headCount && profile == headName(number));
    general.profile = profile;
}

void storeCastle(General& general, const std::vector<CastleEntry>& entries) {
    require(entries.size() == general.castleBaseList.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        requireWithin(entries[index].level, 1, catalog::maxPlayerLevel);
        // Entries are matched by position and only the level is copied; the rest of each entry
        // stays as the server has it.
        general.castleBaseList[index].level = entries[index].level;
    }
}

void storeTutorialStep(Player& player, const GeneralChange& change, Realm& realm) {
    General& general = player.general;
    // Stored before the checkpoint is saved, so that the checkpoint contains the new step.
    general.helpStep = change.helpStep.value_or(general.helpStep);
    // Once over, the tutorial stays over: its checkpoint must never undo later play.
    general.isHelp = general.isHelp && change.isHelp.value_or(true);
    if (general.isHelp) {
        realm.saveCheckpoint(player);
    }
}

} // namespace

void applyChange(Player& player, GeneralChange change, Realm& realm) {
    General& general = player.general;
    if (isRepeatedPurchase(general, change)) {
        return;
    }
    // The stored minerals replace whatever coins and diamonds the change named: 300 in store
    // become coins of 300, and the store drops to 0. This has to precede addAmounts(), which pays
    // them out.
    if (change.resetMineral) {
        change.coins = std::exchange(general.mineralsCoins, 0);
        change.diamonds = std::exchange(general.mineralsDiamond, 0);
    }
    addAmounts(player, change);
    if (change.name) {
        rename(player, *change.name, realm);
    }
    if (change.profile) {
        chooseHead(general, *change.profile);
    }
    if (change.soldierLimit) {
        // The limit can only grow, up to mostTeamSlots; an equal one has already returned above as
        // a repeat.
        requireWithin(*change.soldierLimit, general.soldierLimit, mostTeamSlots);
        general.soldierLimit = *change.soldierLimit;
    }
    if (change.castleBaseList) {
        storeCastle(general, *change.castleBaseList);
    }
    if (change.isHelp || change.helpStep) {
        storeTutorialStep(player, change, realm);
    }
    deriveFlags(player, realm.tables);
}

void applyRider(Player& player, const std::optional<AccountGeneral>& rider, Realm& realm) {
    if (rider && rider->whole) {
        // Of a whole record only the soldier limit counts. With 4 stored, a sent 3 changes
        // nothing, and a value above mostTeamSlots is cut to it, not refused.
        player.general.soldierLimit =
            std::max(player.general.soldierLimit, std::min(rider->whole->soldierLimit, mostTeamSlots));
    } else if (rider && rider->change) {
        applyChange(player, *rider->change, realm);
    }
}

void changeActions(Player& player, int change) {
    // Adjusted first, so that a refused spending is not recorded as a deed. A change of -6 records
    // 6, and a gain records nothing.
    adjust(player.general.actions, change, reason::noActions);
    if (change < 0) {
        player.record(Deed::ActionSpent, -change);
    }
}

std::string headName(int number) {
    return fmt::format("head_b_{}", number);
}

} // namespace torvane::server
