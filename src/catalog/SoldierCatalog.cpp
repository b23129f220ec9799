/*
 * Loads the soldiers from a data file and works out one soldier's figures at a given level and
 * soul level. The constructor reads the ability names before the soldiers, whose tags are checked
 * against them, and gathers which campaign level frees which soldier. getSoldierInfo copies a
 * loaded record, grows the copy and derives its ratings and prices, so the loaded records stay as
 * written. The stage from soldierStage links a soul level to its skeleton file.
 */
#include "catalog/SoldierCatalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "catalog/Growth.h"
#include "catalog/UnitId.h"
#include "catalog/UnitReader.h"
#include "protocol/Progress.h"

namespace torvane::catalog {
namespace {

// nameOf indexes this by the value of SolderAttackType, so the order must follow that enum.
constexpr std::string_view classNames[] = {"defense", "long_distance", "melee", "mage"};

constexpr double plainUnlockPrice = 100000;
constexpr double unlockPricePerMultiplier = 250000;
constexpr double priceSteepness = 30;
constexpr double basePrice = 100;

using SoulCosts = std::array<int, maxSoldierSoulLevel>;

// The file name carries the stage, not the soul level: soul level 4 gives "_lv3".
std::string skeletonOf(const SoldierRecord& soldier, int soulLevel) {
    return fmt::format("spine/soldiers/{}_lv{}.json", soldier.name, soldierStage(soulLevel));
}

std::vector<AbilityName> readSpecialNames(DataNode table) {
    std::vector<AbilityName> names;
    for (const auto& [key, id] : table.members()) {
        names.push_back({key, id.as<std::string>()});
    }
    // Sorted by id, so the order of the list does not depend on that of the table's keys.
    std::ranges::sort(names, {}, &AbilityName::id);
    return names;
}

/// ["09_chuanci", 2]
AbilityTag readTag(DataNode node, const std::vector<AbilityName>& names) {
    // At least one value is asked for, because the first is the ability's id. The rest are its
    // whole-number parameters, so the example above gives one parameter, 2.
    const std::vector<DataNode> values = node.items(1);
    AbilityTag tag{.id = values.front().as<std::string>()};
    if (std::ranges::find(names, tag.id, &AbilityName::id) == names.end()) {
        values.front().fail("is no ability of soldierSpecialName");
    }
    for (const DataNode& value : std::span(values).subspan(1)) {
        tag.params.push_back(value.as<int>());
    }
    return tag;
}

SoldierRecord readSoldier(DataNode row, const std::vector<SoulCosts>& costsByRarity,
                          const std::vector<AbilityName>& names) {
    SoldierRecord soldier;
    // Comes first, as the type, skeleton and atlas below are derived from the name that it fills
    // in.
    readUnit(row, UnitKind::Soldier, soldier);
    soldier.type = unitNumber(soldier.name);
    soldier.json = skeletonOf(soldier, 0);
    setAtlas(soldier, "spine/soldiers/" + soldier.name);

    row.read("solderAttackType", soldier.solderAttackType, classNames);
    row.read("rare", soldier.rare);
    row.read("MaxLevel", soldier.maxLevel);
    row.read("foodcost", soldier.foodcost);
    row.read("createCD", soldier.createCD);
    row.read("priceMultiplier", soldier.priceMultiplier);
    row.read("soulPrice", soldier.soulPrice);
    row.read("stuntOffset", soldier.stuntOffset);
    if (const auto special = row.find("special")) {
        for (const DataNode& tag : special->items()) {
            soldier.special.push_back(readTag(tag, names));
        }
    }

    // The rarity counts from 1 and picks a row of the cost table, so it must be checked before it
    // is used as an index.
    if (soldier.rare < 1 || soldier.rare > std::ssize(costsByRarity)) {
        row.fail("has a rarity without soul costs");
    }
    soldier.soulMax = costsByRarity[soldier.rare - 1];
    // A multiplier of 1 costs 100000 to unlock, and one of 1.4 costs 200000.
    soldier.unlockPrice = nearestInt(plainUnlockPrice + (soldier.priceMultiplier - 1) * unlockPricePerMultiplier);
    return soldier;
}

} // namespace

std::string_view nameOf(SolderAttackType type) {
    return classNames[static_cast<int>(type)];
}

// Counts the thresholds reached: soul level 0 is stage 1, levels 1 and 2 are stage 2, levels 3 to
// 5 are stage 3, and from 6 on it is stage 4.
int soldierStage(int soulLevel) {
    constexpr std::array firstSoulLevelOfLaterStages{1, 3, 6};
    return 1 + std::ranges::count_if(firstSoulLevelOfLaterStages, [&](int first) { return soulLevel >= first; });
}

SoldierCatalog::SoldierCatalog(const std::filesystem::path& file) {
    readDataFile(file, [this](DataNode root) {
        const auto costsByRarity = root.at("soulMaxByRarity").as<std::vector<SoulCosts>>();
        specialNames_ = readSpecialNames(root.at("soldierSpecialName"));
        for (const DataNode& row : root.at("soldiers").items()) {
            // The soldier is stored before its unlock is read, since the unlock takes the type
            // from the last one in the list.
            soldiers_.push_back(readSoldier(row, costsByRarity, specialNames_));
            if (const auto freedAt = row.find("unlockedBy")) {
                const auto map = MapId::parse(freedAt->as<std::string>());
                // Only campaign levels are accepted, which matches unlockedBy, where other maps
                // free nobody.
                if (!map || !map->isCampaign()) {
                    freedAt->fail("must name a campaign level");
                }
                unlockList_.push_back({map->ordinal(), soldiers_.back().type});
            }
        }
    });
    std::ranges::sort(unlockList_, {}, &SoldierUnlock::id);
}

const SoldierRecord* SoldierCatalog::find(std::string_view name) const {
    return findNamed(soldiers_, name);
}

// An argument given by the caller wins over the player's progress, and without either the soldier
// has level 1 and soul level 0. An unknown name gives an empty result.
std::optional<SoldierRecord> SoldierCatalog::getSoldierInfo(const protocol::Progress& progress, std::string_view name,
                                                            std::optional<int> level,
                                                            std::optional<int> soulLevel) const {
    const SoldierRecord* written = find(name);
    if (!written) {
        return {};
    }
    SoldierRecord soldier = *written;
    const protocol::SoldierProgress* own = progress.soldiers.find(soldier.type);
    const int used = std::clamp(soulLevel.value_or(own ? own->soulLevel : 0), 0, maxSoldierSoulLevel);
    // Keeps the argument as it was given, perhaps empty or out of range; the figures rest on the
    // clamped value instead.
    soldier.soulLevel = soulLevel;
    soldier.json = skeletonOf(soldier, used);

    grow(soldier, std::max(level.value_or(own ? own->level : 1), 0), soulStep(used));
    // Rounded before the rating, so that the ratings rest on the same health and power that the
    // record holds.
    soldier.hp = roundNearest(soldier.hp);
    soldier.power = roundNearest(soldier.power);
    // Assigns only the Ratings part of the record and leaves its other fields alone.
    static_cast<Ratings&>(soldier) = rate(soldier, soldier.stuntOffset);
    // Strength for each unit of food. The cast keeps the fraction until the rounding: 310 at a
    // cost of 40 is 7.75, not 7.
    soldier.bestCombat = nearestInt(static_cast<double>(soldier.strength) / soldier.foodcost);
    soldier.upgradePrice = upgradePriceAt(soldier.level, priceSteepness, basePrice, soldier.priceMultiplier);
    return soldier;
}

// The cost of reaching a soul level, counted from 1. Level 0 is where a soldier starts, so it has
// no cost and gives an empty result.
std::optional<int> SoldierCatalog::getSoulNum(std::string_view name, int soulLevel) const {
    const SoldierRecord* soldier = find(name);
    if (!soldier || soulLevel < 1 || soulLevel > maxSoldierSoulLevel) {
        return {};
    }
    return soldier->soulMax[soulLevel - 1];
}

std::optional<int> SoldierCatalog::unlockedBy(MapId map) const {
    if (!map.isCampaign()) {
        return {};
    }
    // The list holds campaign ordinals only, which is why other maps are turned away before the
    // search.
    const auto row = std::ranges::find(unlockList_, map.ordinal(), &SoldierUnlock::id);
    return row == unlockList_.end() ? std::nullopt : std::optional(row->soldierID);
}

} // namespace torvane::catalog
