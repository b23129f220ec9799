/*
 * Makes accounts at a chosen stage of the game and reads or changes stored players, each time in
 * one transaction of the service. A new player is first created as the server would do it, then
 * taken past the tutorial and, for the later stages, through a career of levels, gifts, mail and
 * arena fights, and stored at the end. The career uses the game's own functions where it can, so
 * the steps build on each other and their order matters.
 */
#include "server/SampleAccounts.h"

#include <algorithm>

#include "base/Digest.h"
#include "server/Campaign.h"
#include "server/GeneralUpdate.h"
#include "server/Gifts.h"
#include "server/Newcomers.h"
#include "server/PassingTime.h"
#include "server/Service.h"
#include "server/areas/Arena.h"

namespace torvane::server {
namespace {

using namespace protocol;

/// What tells the mid-game account from the late one.
struct Career {
    // `campaign` and `elite` are the levels to play next, not the last ones won. `days` is an
    // upper limit for both sign-in counters, and `rank` must be at least 2, as the holder of the
    // place above is fought too.
    int level;
    catalog::MapId campaign;
    catalog::MapId elite;
    int teamSlots;
    int days;
    int rank;
    Gift savings;
};

constexpr double sampleStrength = 0.9;

/// The chests of the last levels won are left to open.
constexpr int shutChests = 3;

void skipTutorial(Player& player) {
    General& general = player.general;
    general.isHelp = false;
    general.helpStep = catalog::maxPlayerLevel;
    // `playCareer` replaces both day counters later; for the Start stage they stay at 1.
    general.signedToday = general.signDay = 1;
    general.sevenSigned = general.sevenDay = 1;
    finishPrologue(player);
}

void openOldChests(Player& player, catalog::MapId next) {
    for (ChapterProgress& chapter : player.map) {
        for (int level = 1; level <= std::ssize(chapter.sections); ++level) {
            // With 2-9 next, the chests of 2-6, 2-7 and 2-8 stay shut and those up to 2-5 are
            // opened. Only the campaign's chests are touched, not the elite ones.
            if (catalog::MapId{chapter.chapter, level}.ordinal() < next.ordinal() - shutChests) {
                chapter.sections[level - 1].openBox = chestOpen;
            }
        }
    }
}

void gatherThings(Player& player, const Realm& realm) {
    const std::vector<Gift> things{{.item = "hero1_soul", .count = 24},
                                   {.item = "hero2_soul", .count = 6},
                                   {.item = "soldier1_soul", .count = 22},
                                   {.item = "soldier2_soul", .count = 7},
                                   {.item = "zs_wuqi_01"},
                                   {.item = "zs_wuqi_03"},
                                   {.item = "zs_wuqi_01_soul", .count = 12},
                                   {.item = "qs_yifu_01_soul", .count = 9}};
    for (const Gift& thing : things) {
        give(player, thing, realm.tables);
    }
    const std::string& rival = realm.tables.rivals.names.back();
    Mail guarded = rewardMail(MailType::MineReward, {.pvpCoins = realm.tables.rules.mine.guardPvpCoins});
    guarded.messageReward.name = rival;
    sendMail(player, guarded, realm.now);
    sendMail(player, {.messageType = MailType::MineAttacked, .messageContent = rival}, realm.now);
    sendMail(player, rewardMail(MailType::ArenaReward, realm.tables.rules.arena.rankRewards.back().gift), realm.now);
    player.general.mineralsCoins = mineCapacity(player, realm.tables) / 2;
    player.general.mineralsDiamond = 1;
}

void climbArena(Player& player, int rank, Realm& realm) {
    // The rivals must exist before the entries are read: `holderOf` dereferences what it finds, so
    // somebody has to hold each place asked for.
    ensureRivals(realm);
    const std::vector<Realm::Entry> entries = realm.entries();
    const auto holderOf = [&](int place) { return std::ranges::find(entries, place, &Realm::Entry::rank)->playerId; };
    fightInArena(player, holderOf(rank), true, realm);
    // The holder is looked up in the entries read before the first fight, whatever that fight did
    // to the ranks.
    fightInArena(player, holderOf(rank - 1), false, realm);
}

void playCareer(Player& player, const Career& career, Realm& realm) {
    General& general = player.general;
    general.soldierLimit = career.teamSlots;
    growUp(player, career.level, sampleStrength, realm);
    general.experience = realm.tables.rewards.experienceGoal(career.level) / 3;
    general.profile = headName(career.level % headCount);
    // A month's sign-ins cannot be ahead of the date: 45 days give 10 on the 10th, and 4 days give
    // 2 on the 2nd. The seven-day counter stops at the number of days that have rewards.
    general.signDay = std::min(career.days, realm.now.date.day);
    general.sevenDay = std::min<int>(career.days, realm.tables.rewards.sevenDays.size());
    give(player, career.savings, realm.tables);
    // The campaign goes first. A call for an elite chapter that is not open yet moves the campaign
    // to the end of that chapter, and a campaign call begins the map anew and cuts elite chapters
    // off.
    reachLevel(player, career.campaign);
    reachLevel(player, career.elite, true);
    openOldChests(player, career.campaign);
    gatherThings(player, realm);
    climbArena(player, career.rank, realm);
    // All but the last step reached of each ladder is claimed.
    for (const LadderRule& ladder : realm.tables.tasks.ladders) {
        // With targets 5, 10 and 20 and a measure of 12, `reached` points at 20, two targets are
        // met and the step becomes 1. With none met the result would be -1, hence the lower limit
        // of 0.
        const auto reached = std::ranges::upper_bound(ladder.targets, measure(player, ladder.measure.value));
        player.ladderSteps[ladder.id] = std::max<int>(0, reached - ladder.targets.begin() - 1);
    }
}

void advance(Player& player, SampleStage stage, Realm& realm) {
    // Skipping comes before the career, which sets the sign-in days again. New stays in the
    // tutorial, so `store` writes its checkpoint as well.
    if (stage != SampleStage::New) {
        skipTutorial(player);
    }
    if (stage == SampleStage::Mid) {
        playCareer(player,
                   {.level = 12,
                    .campaign = {2, 9},
                    .elite = {1, 7},
                    .teamSlots = 4,
                    .days = 4,
                    .rank = 42,
                    .savings = {.coins = 180'000, .diamonds = 1500, .pvpCoins = 800, .sweeps = 15}},
                   realm);
    } else if (stage == SampleStage::Late) {
        playCareer(player,
                   {.level = 45,
                    .campaign = {4, 18},
                    .elite = {3, 10},
                    .teamSlots = mostTeamSlots,
                    .days = 45,
                    .rank = 6,
                    .savings = {.coins = 2'500'000, .diamonds = 6000, .pvpCoins = 4000, .sweeps = 90}},
                   realm);
    }
}

/// The next load returns a player in the tutorial to the checkpoint, so that must follow.
void store(const Player& player, Realm& realm) {
    realm.save(player);
    if (player.general.isHelp) {
        realm.saveCheckpoint(player);
    }
}

Realm realmOf(Id id, const Context& context) {
    // An id without an account makes `value` throw, which ends the transaction without a commit.
    return {context, Accounts(context.database).withId(id).value().groupId};
}

} // namespace

std::optional<SampleStage> sampleStageNamed(std::string_view name) {
    // The order must be that of `SampleStage`, since the position is cast to it: "mid" is at 2,
    // which is `Mid`.
    constexpr std::array<std::string_view, 4> names{"new", "start", "mid", "late"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(SampleStage(found - names.begin()));
}

SampleAccount SampleAccounts::create(SampleStage stage, const std::string& name) {
    // Four random bytes give a password of eight hexadecimal digits.
    SampleAccount sample{.userName = name, .password = toHex(secureRandomBytes(4))};
    sample.passwordDigest = md5Hex(sample.password);
    service_.transact([&](const Context& context) {
        Account account = service_.loginServer().createNamed(name, sample.passwordDigest, context);
        sample.id = account.id;
        sample.groupId = account.groupId;
        sample.token = account.issueToken();
        // The account is saved after the token is issued, so that what the token changed in it is
        // stored too. If a later step throws, neither account nor player remains.
        Accounts(context.database).save(account);
        Realm realm(context, account.groupId);
        Player player = newPlayer(account.id, name, realm);
        advance(player, stage, realm);
        store(player, realm);
    });
    return sample;
}

Player SampleAccounts::player(Id id) {
    Player player;
    service_.transact([&](const Context& context) { player = realmOf(id, context).load(id); });
    return player;
}

void SampleAccounts::edit(Id id, const std::function<void(Player&)>& change) {
    service_.transact([&](const Context& context) {
        Realm realm = realmOf(id, context);
        // `load` passes the time first, so `change` sees the player as of now, and that passing is
        // stored along with the edit. If `change` throws, nothing is stored.
        Player player = realm.load(id);
        change(player);
        store(player, realm);
    });
}

void SampleAccounts::dropToken(Id id) {
    service_.transact([&](const Context& context) {
        Accounts accounts(context.database);
        Account account = accounts.withId(id).value();
        // The token itself is not needed here, as the account is only matched by the hash that is
        // cleared.
        account.tokenHash.clear();
        accounts.save(account);
    });
}

void reachLevel(Player& player, catalog::MapId level, bool isElite) {
    if (!isElite) {
        beginCampaign(player);
        finishPrologue(player);
        // Elite chapters from the target's own chapter on are cut off, as that chapter is not
        // finished: for 2-9 at most one remains.
        player.eliteMap.resize(std::min<size_t>(player.eliteMap.size(), level.world - 1));
    } else if (!player.chapter(level.world, true)) {
        // The inner call is for the campaign, so the recursion goes one level deep. It stops
        // before the chapter's last level, which is then won separately to finish the chapter.
        reachLevel(player, {level.world, catalog::levelsPerChapter});
        winLevel(player, {level.world, catalog::levelsPerChapter}, false, mostStars);
    } else {
        // Back to a single fresh section, so that levels beyond the target do not stay reached.
        player.eliteMap[level.world - 1].sections = {newSection()};
    }
    for (int chapter = 1; chapter <= level.world; ++chapter) {
        // For 2-9 this wins all of chapter 1 and then 2-1 to 2-8; the target itself is left
        // unplayed.
        for (catalog::MapId won{chapter, 1}; won.level <= catalog::levelsPerChapter && won < level; ++won.level) {
            winLevel(player, won, isElite, mostStars);
        }
    }
}

} // namespace torvane::server
