/*
 * Works out what players are paid, partly by fixed formulas and partly from tables that load reads
 * from a file. The fields methods tie the members of each record to their keys. The lookups of
 * RewardCatalog only read the loaded tables, and mainTaskReward asks a StepFigure for each of its
 * two amounts.
 */
#include "catalog/Rewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "catalog/GameData.h"
#include "protocol/RecordFile.h"

namespace torvane::catalog {

void Gift::fields(protocol::Fields& field) {
    field.sparse("coins", coins);
    field.sparse("diamonds", diamonds);
    field.sparse("pvpCoins", pvpCoins);
    field.sparse("actions", actions);
    field.sparse("sweeps", sweeps);
    field.sparse("experience", experience);
    field.sparse("hero", hero);
    field.sparse("item", item);
    field.sparse("count", count);
}

// With first 100 and perStep 50, step 3 gives 200. A table takes precedence over the line: with
// three rows, step 5 reads the third.
int StepFigure::at(int step) const {
    if (step < 1) {
        return 0;
    }
    if (!steps.empty()) {
        return steps[std::min<size_t>(step, steps.size()) - 1];
    }
    // Both factors fit in an int, so their product fits in 64 bits.
    const int64_t figure = first + int64_t{perStep} * (step - 1);
    return static_cast<int>(
        std::clamp<int64_t>(figure, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void StepFigure::fields(protocol::Fields& field) {
    field.sparse("first", first);
    field.sparse("perStep", perStep);
    field.sparse("steps", steps);
}

void MainTaskPay::fields(protocol::Fields& field) {
    field("coins", coins);
    field("diamonds", diamonds);
}

void DiamondPack::fields(protocol::Fields& field) {
    field("diamonds", diamonds);
    field("extra", extra);
}

void VipLevel::fields(protocol::Fields& field) {
    field("threshold", threshold);
    field("gift", gift);
}

void RewardCatalog::fields(protocol::Fields& field) {
    field.required("experienceGoals", experienceGoals);
    field.required("vipLevels", vipLevels);
    field.required("diamondPacks", diamondPacks);
    field.required("firstPurchase", firstPurchase);
    field.required("sevenDays", sevenDays);
    field.required("mainTasks", mainTasks);
}

// VIP 0 to 2 get the base number, and each level above adds one attack, so VIP 5 has three more.
int dailyMineAttacks(int vipLevel) {
    return vipV2m + std::max(0, vipLevel - 2);
}

int mealActions(std::string_view channelCode) {
    return channelCode == bonusChannel ? 120 : 60;
}

Gift bonusChannelTaskReward() {
    return {.coins = 2000, .diamonds = 20};
}

// Ten for each level asked for, up to 200, which is reached at level 20.
int levelTaskExperience(int targetLevel) {
    return std::min(10 * targetLevel, 200);
}

RewardCatalog RewardCatalog::load(const std::filesystem::path& file) {
    return protocol::fromFile<RewardCatalog>(file);
}

int RewardCatalog::experienceGoal(int playerLevel) const {
    return playerLevel >= 0 && playerLevel < std::ssize(experienceGoals) ? experienceGoals[playerLevel] : 0;
}

Gift RewardCatalog::sevenDayGift(int day, std::string_view channelCode) const {
    const int factor = channelCode == bonusChannel ? 5 : 1;
    // The days count from 1 and the list from 0. A day outside the list throws std::out_of_range.
    Gift gift = sevenDays.at(day - 1);
    // Only coins and diamonds are multiplied; the gift's other fields are the same on each
    // channel.
    gift.coins *= factor;
    gift.diamonds *= factor;
    return gift;
}

Gift RewardCatalog::mainTaskReward(const std::string& taskId, int step, std::string_view channelCode) const {
    // Decided before the task is looked up, so the task id and step play no part on this channel.
    if (channelCode == bonusChannel) {
        return bonusChannelTaskReward();
    }
    const auto pay = mainTasks.find(taskId);
    // An unknown task or a step below 1 pays an empty gift rather than failing.
    if (pay == mainTasks.end() || step < 1) {
        return {};
    }
    return {.coins = pay->second.coins.at(step), .diamonds = pay->second.diamonds.at(step)};
}

} // namespace torvane::catalog
