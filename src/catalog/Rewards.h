#pragma once

#include <array>
#include <filesystem>

#include "protocol/Record.h"

namespace torvane::catalog {

inline constexpr int maxPlayerLevel = 50;
inline constexpr int maxVipLevel = 9;

/// The store channel whose players get other rewards for tasks and the seven-day bonus.
inline constexpr std::string_view bonusChannel = "30";

/// The hours at which both shops are restocked; 24 is midnight.
inline constexpr std::array<int, 6> shopRefreshHours{12, 13, 16, 17, 20, 24};

/// Seconds from one free draw to the next.
inline constexpr int freeCoinDrawInterval = 300;
inline constexpr int freeDiamondDrawInterval = 86400;

/// The food that each squad of the arena and the expedition may cost, and the whole of a mine's team.
constexpr int squadFoodLimit(int playerLevel) {
    return playerLevel + 34;
}

constexpr int mineFoodLimit(int playerLevel) {
    return (playerLevel - 1) * 2 + 52;
}

/// The coins that a mine yields in an hour.
constexpr int mineProduction(int playerLevel) {
    return playerLevel * 120;
}

int dailyMineAttacks(int vipLevel);

/// The action points of a meal task.
int mealActions(std::string_view channelCode);

/// Anything given to a player.
struct Gift : protocol::Record {
    int coins = 0;
    int diamonds = 0;
    int pvpCoins = 0;
    int actions = 0;
    int sweeps = 0;
    int experience = 0;
    /// The type of a hero who joins.
    int hero = 0;
    /// The id of a piece, "zs_wuqi_03", or a soul id, "hero2_soul", with the `count` of its gems.
    std::string item;
    int count = 0;

    void fields(protocol::Fields& field);
};

/// What a product of the store gives at once. The extra does not count towards the VIP level.
struct DiamondPack : protocol::Record {
    int diamonds = 0;
    int extra = 0;

    void fields(protocol::Fields& field);
};

struct VipLevel : protocol::Record {
    /// The diamonds bought that reach it.
    int threshold = 0;
    Gift gift;

    void fields(protocol::Fields& field);
};

/// One figure of what the steps of a main task pay: a line that goes on without end, or a table of steps.
struct StepFigure : protocol::Record {
    int first = 0;
    int perStep = 0;
    /// When given, by step from 1; its last row holds for any step beyond it.
    std::vector<int> steps;

    /// Nothing before the first step; a line that would pass the range of an int stays at its end.
    int at(int step) const;

    void fields(protocol::Fields& field);
};

struct MainTaskPay : protocol::Record {
    StepFigure coins;
    StepFigure diamonds;

    void fields(protocol::Fields& field);
};

/// The rewards that screens show and the server pays, so that the two cannot differ.
struct RewardCatalog : protocol::Record {
    /// By player level: the experience that leads to the next.
    std::vector<int> experienceGoals;
    /// By level, from VIP 0.
    std::vector<VipLevel> vipLevels;
    /// In the order of the store's products.
    std::vector<DiamondPack> diamondPacks;
    Gift firstPurchase;
    std::vector<Gift> sevenDays;
    /// By task id, what each step of the ladder pays.
    std::map<std::string, MainTaskPay> mainTasks;

    /// Throws FileError.
    static RewardCatalog load(const std::filesystem::path& file);

    /// 0 at the highest level.
    int experienceGoal(int playerLevel) const;

    /// The bonus of day 1 to 7.
    Gift sevenDayGift(int day, std::string_view channelCode) const;

    /// The coins and diamonds of a main task's step, from 1.
    Gift mainTaskReward(const std::string& taskId, int step, std::string_view channelCode) const;

    void fields(protocol::Fields& field);
};

/// The coins and diamonds that replace those of every task on the bonus channel.
Gift bonusChannelTaskReward();

/// The experience of the main task that asks for a player level.
int levelTaskExperience(int targetLevel);

} // namespace torvane::catalog
