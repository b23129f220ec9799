#pragma once

#include <filesystem>

#include "base/Random.h"
#include "catalog/Rewards.h"
#include "catalog/SoldierCatalog.h"
#include "protocol/Account.h"
#include "server/Goals.h"

namespace torvane::server {

using catalog::Gift;

/// What one VIP level may do each day.
struct Privileges : protocol::Record {
    int actionPurchases = 0;
    int coinPurchases = 0;
    int eliteResets = 0;
    int arenaRefills = 0;
    int sweepTickets = 0;

    void fields(protocol::Fields& field);
};

/// The mail that a day's end brings to the arena ranks down to `rank`.
struct RankReward : protocol::Record {
    int rank = 0;
    Gift gift;

    void fields(protocol::Fields& field);
};

struct ArenaRules : protocol::Record {
    int attacks = 0;
    int pvpCoinsPerWin = 0;
    std::vector<RankReward> rankRewards;

    void fields(protocol::Fields& field);
};

struct MineRules : protocol::Record {
    int opensAtLevel = 0;
    /// The hours of production that it holds.
    int capacityHours = 0;
    int hoursPerDiamond = 1;
    /// The share of the stored coins that a raid takes.
    double lootShare = 0;
    int guardPvpCoins = 0;

    void fields(protocol::Fields& field);
};

/// Coins of a campaign purse or chest: `coins`, and `coinsPerLevel` for each level up to its own.
struct ChestRules : protocol::Record {
    int coins = 0;
    int coinsPerLevel = 0;
    int eliteFactor = 1;
    int diamonds = 0;

    void fields(protocol::Fields& field);
};

/// The guard of section n has `firstLevelShare + (n - 1) * levelShareStep` of the player's level. Its reward is
/// `coins + n * coinsPerSection` for each level of the guard; every third is a chest.
struct ExpeditionRules : protocol::Record {
    double firstLevelShare = 0;
    double levelShareStep = 0;
    int coins = 0;
    int coinsPerSection = 0;
    Gift purse;
    Gift chest;

    void fields(protocol::Fields& field);
};

struct StoryRules : protocol::Record {
    int firstLevel = 0;
    int levelsPerStep = 0;
    int diamonds = 0;
    int souls = 0;
    /// The hero of each step.
    std::vector<int> heroes;

    void fields(protocol::Fields& field);
};

/// The same days of every month.
struct EventDays : protocol::Record {
    int first = 0;
    int last = 0;

    bool includes(int day) const { return day >= first && day <= last; }

    void fields(protocol::Fields& field);
};

struct PurchaseTier : protocol::Record {
    int bought = 0;
    Gift gift;

    void fields(protocol::Fields& field);
};

struct CalendarDay : Gift {
    /// The VIP level from which it is doubled.
    int vip = 0;

    void fields(protocol::Fields& field);
};

struct Rules : protocol::Record {
    std::vector<protocol::ServerGroup> groups;
    std::string announcement;
    std::string welcome;
    Gift startingGift;
    int startingSlots = 0;
    std::vector<Privileges> privileges;
    int challengeAttempts = 0;
    int freeCoinDraws = 0;
    /// What a hero who has joined already turns into.
    int soulsPerSpareHero = 0;
    int monthlyPassDays = 0;
    Gift inviteGift;
    ArenaRules arena;
    MineRules mine;
    ChestRules chests;
    ExpeditionRules expedition;
    StoryRules story;
    EventDays doubleEvent;
    EventDays purchaseEvent;
    std::vector<PurchaseTier> purchaseTiers;
    std::vector<CalendarDay> calendar;

    void fields(protocol::Fields& field);
};

struct DailyTaskRule : protocol::Record {
    std::string id;
    /// Without a deed the task is done from the start of the day.
    Named<Deed> deed;
    int need = 1;
    /// The gift, and what each player level adds to it.
    Gift gift;
    int coinsPerLevel = 0;
    int experiencePerLevel = 0;
    /// A meal: the hours between which it is served.
    std::optional<std::array<int, 2>> meal;
    bool needsMonthlyPass = false;
    bool givesSweepTickets = false;

    void fields(protocol::Fields& field);
};

struct LadderRule : protocol::Record {
    std::string id;
    Named<Measure> measure;
    std::vector<int> targets;

    void fields(protocol::Fields& field);
};

struct TaskRules : protocol::Record {
    std::vector<DailyTaskRule> daily;
    std::vector<LadderRule> ladders;

    void fields(protocol::Fields& field);
};

/// One outcome of a pool. The "{}" in its item stands for any name of the list `among`.
struct Lot : Gift {
    int weight = 1;
    std::string among;

    void fields(protocol::Fields& field);
};

struct Prizes : protocol::Record {
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, std::vector<Lot>> pools;
    /// What a player's first free diamond draw gives.
    Gift firstDiamondDraw;

    void fields(protocol::Fields& field);
};

/// The computer players, from the strongest to the weakest.
struct RivalRules : protocol::Record {
    int highestLevel = 0;
    int lowestLevel = 0;
    /// Above 1, more of them are weak than strong.
    double curve = 1;
    /// The level of their units as a share of their own.
    double strength = 1;
    std::vector<std::string> names;

    void fields(protocol::Fields& field);
};

/// Everything that the servers read from the resources.
struct Tables {
    /// Throws FileError.
    explicit Tables(const std::filesystem::path& resources);

    const Privileges& privileges(int vipLevel) const;

    /// Null when there is no such group.
    const protocol::ServerGroup* group(protocol::Id id) const;

    /// One outcome of the named pool, by weight.
    Gift roll(const std::string& pool, Random& random) const;

    const catalog::RewardCatalog rewards;
    const catalog::SoldierCatalog soldiers;
    const Rules rules;
    const TaskRules tasks;
    const Prizes prizes;
    const RivalRules rivals;
};

} // namespace torvane::server
