#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "catalog/MapId.h"
#include "catalog/UnitRecord.h"

namespace torvane::protocol {
struct Progress;
}

namespace torvane::catalog {

inline constexpr int maxSoldierSoulLevel = 9;

/// A soldier's class, in the order in which the roster groups them.
enum class SolderAttackType { Defense, LongDistance, Melee, Mage };

/// "defense", "long_distance", "melee" or "mage": the frame of the class badge and the key of the class name.
std::string_view nameOf(SolderAttackType type);

/// An ability shown in the roster: the icon frame `id`, and the texts `<id>_name` and `<id>_describe`, in which the
/// parameters stand for [1], [2] and so on. The battle takes abilities from the record's other fields.
struct AbilityTag {
    std::string id;
    std::vector<int> params;
};

struct SoldierRecord : UnitRecord, Ratings {
    int type = 0; ///< The N of "soldier<N>".
    SolderAttackType solderAttackType = SolderAttackType::Melee;
    int rare = 1;
    int maxLevel = 50;
    int foodcost = 2;
    int createCD = 1000; ///< Milliseconds before another can be sent.
    double priceMultiplier = 1;
    int unlockPrice = 0;
    int soulPrice = 0;
    std::array<int, maxSoldierSoulLevel> soulMax{}; ///< Gems that advance from soul level 0, 1 and so on.
    double stuntOffset = 1;                         ///< The factor of its rating.
    std::vector<AbilityTag> special;

    /// The one asked for; absent when the lookup took the player's own, which the stats and `json` still show.
    std::optional<int> soulLevel;
    int upgradePrice = 0; ///< Coins for the next level.
    int bestCombat = 0;   ///< Rating per food.
};

/// An ability that the roster may show: the key that names it, and its tag id.
struct AbilityName {
    std::string key; ///< "ChuanCi"
    std::string id;  ///< "09_chuanci"
};

/// A campaign level whose win frees a soldier.
struct SoldierUnlock {
    int id = 0; ///< The level's campaign ordinal.
    int soldierID = 0;
};

/// 1 to 4: which of its skeletons and portraits a soldier wears at a soul level.
int soldierStage(int soulLevel);

/// The soldiers that the player unlocks, levels and sends into battle.
class SoldierCatalog {
public:
    explicit SoldierCatalog(const std::filesystem::path& file);

    /// The records as written, for their constants; soldier1 first.
    const std::vector<SoldierRecord>& all() const { return soldiers_; }
    const SoldierRecord* find(std::string_view name) const;

    /// The soldier at a level and a soul level; what is left out is the player's own. A locked soldier is level 0.
    std::optional<SoldierRecord> getSoldierInfo(const protocol::Progress& progress, std::string_view name,
                                                std::optional<int> level = {}, std::optional<int> soulLevel = {}) const;

    /// The gems needed to reach `soulLevel` from the one below; nothing past the last.
    std::optional<int> getSoulNum(std::string_view name, int soulLevel) const;

    /// Every ability, in the order of the tag ids. A soldier lists only these.
    const std::vector<AbilityName>& soldierSpecialName() const { return specialNames_; }

    const std::vector<SoldierUnlock>& unlockList() const { return unlockList_; }

    /// The number of the soldier that a win on this level frees.
    std::optional<int> unlockedBy(MapId map) const;

private:
    std::vector<SoldierRecord> soldiers_;
    std::vector<AbilityName> specialNames_;
    std::vector<SoldierUnlock> unlockList_;
};

} // namespace torvane::catalog
