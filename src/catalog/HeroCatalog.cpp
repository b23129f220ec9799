/*
 * Builds finished hero records from the data file, the player's progress and an optional preset.
 * The constructor loads the raw records and works out the allies once; the public getters for
 * computed heroes all end in `compute`, which copies a raw record and then applies growth,
 * equipment, skills, ratings and prices in that order. The raw records stay unchanged, so each
 * call starts from level 1 values. The item catalogue is held by reference and must outlive this
 * one.
 */
#include "catalog/HeroCatalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "catalog/Growth.h"
#include "catalog/UnitId.h"
#include "catalog/UnitReader.h"
#include "protocol/Progress.h"

namespace torvane::catalog {
namespace {

constexpr double levelPriceSteepness = 40;
constexpr double baseLevelPrice = 200;
constexpr std::array<double, 4> skillPriceSteepness{30, 30, 50, 80};
constexpr double baseSkillPrice = 100;
constexpr int thirdSkillUnlockPrice = -2000;

constexpr double haloRangePerSoulLevel = 20;
constexpr double heroRatingFactor = 1.5;

// `slot` follows `SkillLevels`, so slot 2 is priced as the aura and slot 3 as the third skill.
int skillPriceAt(int slot, int level) {
    return upgradePriceAt(level, skillPriceSteepness[slot], baseSkillPrice);
}

HeroRecord readHero(DataNode row) {
    HeroRecord hero;
    readUnit(row, UnitKind::Hero, hero);
    hero.heroType = unitNumber(hero.name);
    hero.physics = {.role = hero.name, .attack = hero.name + "_attack"};
    setAtlas(hero, fmt::format("spine/{0}/{0}", hero.name));
    hero.json = hero.imageInfo + ".json";
    hero.skillcost = row.at("skillcost").as<std::array<int, 3>>();
    row.read("unlockPrice", hero.unlockPrice);
    row.read("soulPrice", hero.soulPrice);
    // `applySkills` and `getPVPEnemyHeroInfo` use the halo without checking for it, so a hero that
    // lacks one must be refused at loading.
    if (!hero.halo) {
        row.fail("lacks \"halo\"");
    }
    return hero;
}

std::vector<EquippedPiece> ownPieces(const protocol::Progress& progress, int heroType) {
    std::vector<EquippedPiece> pieces;
    for (const protocol::EquipmentSlot& slot : progress.equipment.slots) {
        if (slot.heroType == heroType) {
            std::ranges::copy(equippedPieces(slot.items), std::back_inserter(pieces));
        }
    }
    return pieces;
}

// Needs the final level, the rounded stats and the skill levels, so it comes last in `compute`.
void rateAndPrice(HeroRecord& hero) {
    double skillSum = 0;
    for (int slot = 0; slot < std::ssize(hero.skillLevel); ++slot) {
        skillSum += hero.skillLevel[slot];
        hero.skillUpgradePrice[slot] = skillPriceAt(slot, hero.level);
    }
    // The average skill level as a share of the hero's level: four skills at 5 on a level 10 hero
    // give 0.5, and so a rating factor of 0.75. Levels added by pieces count too and can lift the
    // share above 1. A locked hero on the roster can have level 0, which must not become a
    // divisor.
    const double skillShare = hero.level > 0 ? skillSum / hero.skillLevel.size() / hero.level : 0;
    // The cast limits the assignment to the `Ratings` part of the record; the rest stays as it is.
    static_cast<Ratings&>(hero) = rate(hero, skillShare * heroRatingFactor);
    hero.upgradePrice = upgradePriceAt(hero.level, levelPriceSteepness, baseLevelPrice);
}

} // namespace

// A row without "pieces" yields an empty list rather than an absent one. `compute` therefore
// equips nothing instead of turning to the player's own pieces.
HeroPreset readHeroPreset(const DataNode& row) {
    HeroPreset preset{.name = row.at("name").as<std::string>(),
                      .level = row.at("level").as<int>(),
                      .skills = row.at("skills").as<SkillLevels>(),
                      .pieces = std::vector<EquippedPiece>()};
    std::vector<std::array<int, 3>> pieces;
    row.read("pieces", pieces);
    for (const auto& [equipmentType, quality, level] : pieces) {
        preset.pieces->push_back({equipmentType, quality, level});
    }
    return preset;
}

std::vector<EquippedPiece> equippedPieces(std::span<const protocol::EquipmentPiece> items) {
    std::vector<EquippedPiece> pieces;
    for (const protocol::EquipmentPiece& item : items) {
        if (item.equipped) {
            pieces.push_back({item.equipmentType, item.quality, item.level});
        }
    }
    return pieces;
}

HeroCatalog::HeroCatalog(const std::filesystem::path& file, const ItemCatalog& items) : items_(items) {
    readDataFile(file, [this](DataNode root) {
        for (const DataNode& row : root.at("heroes").items()) {
            Entry& entry = heroes_.emplace_back(Entry{readHero(row)});
            // These names stand in slot order, with the aura third, to match the indexes
            // `firstSkillSlot` to `thirdSkillSlot`.
            constexpr std::array slotNames{"skill1", "skill2", "aura", "skill3"};
            for (size_t slot = 0; slot < slotNames.size(); ++slot) {
                // At least one pair is demanded per slot, because `applySkills` takes the first
                // aura value unconditionally.
                for (const DataNode& pair : row.at("skillParams").at(slotNames[slot]).items(1)) {
                    const auto [base, perLevel] = pair.as<std::array<double, 2>>();
                    entry.skillParams[slot].push_back({base, perLevel});
                }
            }
        }
        // Allies come after the loop over the heroes, since each one is computed from a hero
        // already in `heroes_`. The item catalogue must be ready by then as well.
        for (const auto& [id, row] : root.at("allies").members()) {
            const auto ally = getPresetHeroInfo(readHeroPreset(row));
            if (!ally) {
                row.fail("names no hero");
            }
            allies_.emplace(id, *ally);
        }
    });
}

const HeroRecord* HeroCatalog::find(std::string_view name) const {
    const Entry* entry = findEntry(name);
    return entry ? &entry->record : nullptr;
}

std::optional<HeroRecord> HeroCatalog::getHeroInfo(const protocol::Progress& progress, const HeroPreset& preset) const {
    return compute(progress, preset, 1);
}

// Passes 0 as the lowest level, so a locked hero can show level 0 here, where `getHeroInfo` would
// raise it to 1. Level and pieces are left out of the preset and so come from the player's
// progress.
std::optional<HeroRecord> HeroCatalog::getHeroAllInfo(const protocol::Progress& progress, std::string_view name,
                                                      bool nextSoul) const {
    const protocol::HeroProgress* found = progress.hero(unitNumber(name));
    protocol::HeroProgress own = found ? *found : protocol::HeroProgress();
    for (int& level : own.skillLevels) {
        level = std::max(level, 1);
    }
    // The cap is applied before the step is added. At soul level 10 the preview asks for 11, which
    // `compute` clamps back to 10, so it shows the same hero.
    const int soulLevel = std::min(own.soulLevel, maxHeroSoulLevel) + (nextSoul ? 1 : 0);
    return compute(progress, {.name = std::string(name), .skills = own.skillLevels, .soulLevel = soulLevel}, 0);
}

std::optional<HeroRecord> HeroCatalog::getPVPEnemyHeroInfo(const HeroPreset& preset) const {
    // With an empty progress, whatever the preset leaves out falls back to defaults and not to the
    // player's hero.
    auto hero = getHeroInfo({}, preset);
    if (hero) {
        hero->id = UnitKind::Boss;
        hero->xScale = xScaleOf(Side::Enemy);
        hero->otherIdTable = {Side::Player};
        // "hero1" becomes "Enemyhero1", and its attack shape "Enemyhero1_attack".
        hero->physics = {.role = "Enemy" + hero->physics.role, .attack = "Enemy" + hero->physics.attack};
        hero->halo->otherIdTable = {Side::Enemy};
    }
    return hero;
}

std::optional<HeroRecord> HeroCatalog::getPresetHeroInfo(const HeroPreset& preset) const {
    HeroPreset plain = preset;
    // Filling in an empty list also makes sure that the loop below has a list to dereference.
    plain.pieces = preset.pieces.value_or(std::vector<EquippedPiece>());
    for (EquippedPiece& piece : *plain.pieces) {
        piece.level = 1;
    }
    return getHeroInfo({}, plain);
}

const HeroRecord* HeroCatalog::getNPCHeroInfo(std::string_view id) const {
    const auto ally = allies_.find(id);
    return ally == allies_.end() ? nullptr : &ally->second;
}

// Prices depend on the level passed in, not on the player's progress. At level 0 the hero costs
// its own `unlockPrice` and `Skill4` a fixed sum in diamonds, while the other skills are priced as
// if at level 1.
std::optional<int> HeroCatalog::getUpgradePrice(std::string_view name, HeroUpgrade kind, int level) const {
    const HeroRecord* hero = find(name);
    if (!hero) {
        return {};
    }
    if (kind == HeroUpgrade::Level) {
        return level <= 0 ? hero->unlockPrice : upgradePriceAt(level, levelPriceSteepness, baseLevelPrice);
    }
    if (kind == HeroUpgrade::Skill4 && level <= 0) {
        return thirdSkillUnlockPrice;
    }
    // The enumeration lists the skills in slot order, so subtracting `Skill1` gives the slot.
    // `Skill1` at level 3 costs 30 * 4 + 100 = 220, rounded to 200.
    return skillPriceAt(static_cast<int>(kind) - static_cast<int>(HeroUpgrade::Skill1), std::max(level, 1));
}

const HeroCatalog::Entry* HeroCatalog::findEntry(std::string_view name) const {
    const auto entry = std::ranges::find_if(heroes_, [&](const Entry& each) { return each.record.name == name; });
    return entry == heroes_.end() ? nullptr : &*entry;
}

// Fills the three equipment slots and adds their stats to the hero. `equipmentSkill` gathers the
// bonus levels that `applySkills` later adds to unlocked skills.
void HeroCatalog::equip(HeroRecord& hero, const protocol::Progress& progress,
                        const std::vector<EquippedPiece>& pieces) const {
    std::array<EquippedPiece, equipmentTypeCount> worn{};
    for (const EquippedPiece& piece : pieces) {
        const bool isArmour = piece.equipmentType != weaponType && piece.equipmentType != helmetType;
        // Whatever is neither weapon nor helmet counts as armour, so an unexpected type still
        // lands in a slot. If two pieces claim one slot, the last wins.
        worn[(isArmour ? armourType : piece.equipmentType) - 1] = piece;
    }
    const std::array shown{&hero.equipInfo.wuqi, &hero.equipInfo.toukui, &hero.equipInfo.yifu};
    for (int slot = 0; slot < equipmentTypeCount; ++slot) {
        // An empty slot keeps quality 0 and still gets a key for display. Quality is clamped
        // because it may come from saved progress or a preset.
        const ItemId id{hero.heroType, slot + 1, std::clamp(worn[slot].quality, 0, maxQuality)};
        const ItemRecord item = items_.getItemInfo(progress, id, worn[slot].level).value_or(ItemRecord());
        *shown[slot] = {id.key(), id.quality, item.level};
        hero.hp += item.hp;
        hero.power += item.atk;
        std::ranges::transform(hero.equipmentSkill, item.skillEX, hero.equipmentSkill.begin(), std::plus());
    }
}

std::optional<HeroRecord> HeroCatalog::compute(const protocol::Progress& progress, const HeroPreset& preset,
                                               int lowestLevel) const {
    const Entry* entry = findEntry(preset.name);
    if (!entry) {
        return {};
    }
    HeroRecord hero = entry->record;
    const protocol::HeroProgress* found = progress.hero(hero.heroType);
    const protocol::HeroProgress own = found ? *found : protocol::HeroProgress();

    hero.soulGem = own.soulGem;
    hero.soulLevel = std::clamp(preset.soulLevel.value_or(own.soulLevel), 1, maxHeroSoulLevel);
    // `soulMax` is indexed by the current soul level to find the gems for the next: at level 3,
    // `soulMax[3]` is 30. At level 10 the index would run past the array, so the maximum stays
    // unset.
    if ((found || preset.soulLevel) && hero.soulLevel < maxHeroSoulLevel) {
        hero.soulGemMax = hero.soulMax[hero.soulLevel];
    }
    // Soul level 4 means three advancements, which `soulStep` turns into 7 extra levels of hit
    // points and power.
    grow(hero, std::max(preset.level.value_or(own.level), lowestLevel), soulStep(hero.soulLevel - 1));
    equip(hero, progress, preset.pieces ? *preset.pieces : ownPieces(progress, hero.heroType));
    // Rounding waits until growth and equipment are both in, so that fractions are not lost in
    // between; the ratings then use the rounded values.
    hero.hp = roundNearest(hero.hp);
    hero.power = roundNearest(hero.power);
    applySkills(*entry, preset.skills.value_or(own.skillLevels), hero);
    rateAndPrice(hero);
    return hero;
}

void HeroCatalog::applySkills(const Entry& entry, const SkillLevels& skills, HeroRecord& hero) {
    std::array<std::vector<double>, 4> params;
    for (size_t slot = 0; slot < skills.size(); ++slot) {
        // Pieces add levels only to a skill that is unlocked; a locked one stays at 0 whatever is
        // worn.
        hero.skillLevel[slot] = skills[slot] > 0 ? nearestInt(skills[slot]) + hero.equipmentSkill[slot] : 0;
        for (const Growth& growth : entry.skillParams[slot]) {
            // With base 10 and 2 per level, a skill at 5 with 2 levels from pieces counts as 7 and
            // gives 10 + 6 * 2 = 22.
            params[slot].push_back(growth.base + (hero.skillLevel[slot] - 1) * growth.perLevel);
        }
    }
    hero.skill1Params = params[firstSkillSlot];
    hero.skill2Params = params[secondSkillSlot];
    hero.skill3Params = params[thirdSkillSlot];
    hero.halo->haloParam.value = params[auraSlot].front();
    // The second aura value is optional; without it the halo keeps the `value2` it was loaded
    // with.
    if (params[auraSlot].size() > 1) {
        hero.halo->haloParam.value2 = params[auraSlot][1];
    }
    hero.halo->haloRange += (hero.soulLevel - 1) * haloRangePerSoulLevel;
}

} // namespace torvane::catalog
