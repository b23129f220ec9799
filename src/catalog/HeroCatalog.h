#pragma once

#include <map>
#include <span>

#include "catalog/ItemCatalog.h"
#include "catalog/UnitRecord.h"

namespace torvane::protocol {
struct EquipmentPiece;
}

namespace torvane::catalog {

inline constexpr int maxHeroLevel = 50;
inline constexpr int maxHeroSoulLevel = 10;

/// Indexes into `SkillLevels`. The aura comes before the skill of the third button.
inline constexpr int firstSkillSlot = 0;
inline constexpr int secondSkillSlot = 1;
inline constexpr int auraSlot = 2;
inline constexpr int thirdSkillSlot = 3;

struct EquippedPiece {
    int equipmentType = weaponType;
    int quality = 0;
    int level = 1; ///< The star level.
    bool operator==(const EquippedPiece&) const = default;
};

/// A description of a hero. What it leaves out is taken from the player's own.
struct HeroPreset {
    std::string name;
    std::optional<int> level;
    std::optional<SkillLevels> skills;
    std::optional<std::vector<EquippedPiece>> pieces;
    std::optional<int> soulLevel;
};

class DataNode;

/// {"name": "hero1", "level": 10, "skills": [5, 5, 5, 5], "pieces": [[type, quality, star level], ...]}
HeroPreset readHeroPreset(const DataNode& row);

/// The pieces that are worn, of those given.
std::vector<EquippedPiece> equippedPieces(std::span<const protocol::EquipmentPiece> items);

struct WornItem {
    std::string key; ///< "wuqi_03"; "wuqi_00" in an empty slot.
    int quality = 0;
    int level = 1;
};

struct EquipInfo {
    WornItem wuqi;
    WornItem toukui;
    WornItem yifu;
};

struct HeroRecord : UnitRecord, Ratings {
    int heroType = 1;
    SkillLevels skillMaxLevel{50, 50, 50, 50};
    std::array<int, 3> skillcost{2, 2, 2}; ///< Magic, by button.
    int unlockPrice = 8888;
    int soulPrice = 0;
    /// The gems that reach soul level 1, 2 and so on.
    std::array<int, maxHeroSoulLevel> soulMax{0, 10, 20, 30, 30, 40, 50, 60, 80, 100};

    int soulLevel = 1;
    int soulGem = 0;
    std::optional<int> soulGemMax; ///< Gems for the next soul level.
    EquipInfo equipInfo;
    SkillLevels skillLevel{}; ///< By slot, with what the pieces add; 0 while locked. The aura needs its own above 0.
    SkillLevels equipmentSkill{}; ///< What the pieces add.
    std::vector<double> skill1Params;
    std::vector<double> skill2Params;
    std::vector<double> skill3Params;
    int upgradePrice = 0;
    SkillLevels skillUpgradePrice{};
};

enum class HeroUpgrade { Level, Skill1, Skill2, Skill3, Skill4 };

/// The four heroes: their stats from level, skills, soul level and equipment, and their prices.
class HeroCatalog {
public:
    HeroCatalog(const std::filesystem::path& file, const ItemCatalog& items);

    /// The record as written, for its constants.
    const HeroRecord* find(std::string_view name) const;

    /// The player's own hero: `getHeroInfo(progress, {"hero2"})`. A locked hero counts as level 1.
    std::optional<HeroRecord> getHeroInfo(const protocol::Progress& progress, const HeroPreset& preset) const;

    /// The player's hero as the roster shows it: locked skills count as level 1. `nextSoul` previews an advancement.
    std::optional<HeroRecord> getHeroAllInfo(const protocol::Progress& progress, std::string_view name,
                                             bool nextSoul = false) const;

    /// An opponent's hero on the enemy side. It owes nothing to the player's progress.
    std::optional<HeroRecord> getPVPEnemyHeroInfo(const HeroPreset& preset) const;

    /// A hero that a level provides: its pieces count at star level 1, whatever the preset says.
    std::optional<HeroRecord> getPresetHeroInfo(const HeroPreset& preset) const;

    /// The allies "hero1_1" to "hero4_1".
    const HeroRecord* getNPCHeroInfo(std::string_view id) const;

    /// The price of the step up from `level`, the hero's or the skill's own; 0 means locked. Negative is diamonds.
    std::optional<int> getUpgradePrice(std::string_view name, HeroUpgrade kind, int level) const;

private:
    struct Growth {
        double base = 0;
        double perLevel = 0;
    };
    struct Entry {
        HeroRecord record;
        std::array<std::vector<Growth>, 4> skillParams; ///< By slot.
    };

    const Entry* findEntry(std::string_view name) const;
    void equip(HeroRecord& hero, const protocol::Progress& progress, const std::vector<EquippedPiece>& pieces) const;
    std::optional<HeroRecord> compute(const protocol::Progress& progress, const HeroPreset& preset,
                                      int lowestLevel) const;
    static void applySkills(const Entry& entry, const SkillLevels& skills, HeroRecord& hero);

    const ItemCatalog& items_;
    std::vector<Entry> heroes_;
    std::map<std::string, HeroRecord, std::less<>> allies_;
};

} // namespace torvane::catalog
