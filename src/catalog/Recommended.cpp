/*
 * Builds the player that a level's recommended power stands for. `progressAtPower` turns one
 * number into a whole progress: castle, heroes, soldiers and equipment. `recommendedPlayer` scales
 * the level's power by a share, builds that progress and picks the hero and the team from it. Two
 * numbers run through the helpers: `level`, which rises up to the highest hero level, and `str`,
 * which stops at `lastAdvancingPower`.
 */
#include "catalog/Recommended.h"

#include <algorithm>

#include "catalog/CastleLevels.h"
#include "catalog/GameData.h"
#include "catalog/Growth.h"
#include "catalog/UnitId.h"

namespace torvane::catalog {
namespace {

/// That of the last level of the campaign. Beyond it only levels rise, for gems and castle skills grow scarce.
constexpr int lastAdvancingPower = 36;

// The power needed for one step up. The divisions drop the remainder, so at power 11 soul levels
// have risen once, quality once and star level once.
constexpr int powerPerSoulLevel = 6;
constexpr int powerPerQuality = 10;
constexpr int powerPerStarLevel = 9;

// Power is at least 1, so only a player of power 1 goes without equipment.
constexpr int firstEquippedPower = 2;

/// The hero levels that open the first three slots. The fourth costs diamonds, which take a while to save.
constexpr SkillLevels powerForSkill{1, 2, 10, 25};

protocol::HeroProgress heroAtPower(int heroType, int str, int level) {
    protocol::HeroProgress hero;
    hero.id = heroType;
    hero.heroType = heroType;
    hero.level = level;
    // Heroes count soul levels from 1, unlike the soldiers below, who start at 0: power 36 gives a
    // hero 7 and a soldier 6.
    hero.soulLevel = 1 + str / powerPerSoulLevel;
    for (size_t slot = 0; slot < powerForSkill.size(); ++slot) {
        // Slots below their threshold stay at 0: at power 12 the first three have level 12 and the
        // fourth has 0.
        hero.skillLevels[slot] = str >= powerForSkill[slot] ? level : 0;
    }
    return hero;
}

void equipAtPower(protocol::EquipmentGrid& grid, int str, int level) {
    for (protocol::EquipmentSlot& slot : grid.slots) {
        // The index is the quality. As `str` is at most 36 it runs from 0 to 3, so a slot needs at
        // least four items.
        protocol::EquipmentPiece& piece = slot.items[str / powerPerQuality];
        piece.inBag = 1;
        piece.equipped = true;
        piece.normalLevel = level;
        piece.level = 1 + str / powerPerStarLevel;
    }
}

} // namespace

protocol::Progress progressAtPower(int power) {
    // The lower bound catches a small share that rounds the power to 0.
    const int level = std::clamp(power, 1, maxHeroLevel);
    const int str = std::min(level, lastAdvancingPower);
    protocol::Progress progress;
    for (int type = 1; type <= castleSkillCount; ++type) {
        progress.general.castleBaseList.push_back({.type = type, .level = str});
    }
    for (int type = 1; type <= heroCount; ++type) {
        progress.heroes.push_back(heroAtPower(type, str, level));
    }
    const int soulLevel = str / powerPerSoulLevel;
    for (int type = 1; type <= soldierCount; ++type) {
        progress.soldiers.soldierList.push_back({.type = type, .level = level, .soulLevel = soulLevel});
    }
    // Comes after the castle list is filled, because the call is handed `general`, and before
    // `equipAtPower`, which changes the grid in place.
    progress.equipment = protocol::serverEquipmentToLocal({}, progress.general);
    if (str >= firstEquippedPower) {
        equipAtPower(progress.equipment, str, level);
    }
    return progress;
}

RecommendedPlayer recommendedPlayer(const LevelRecord& level, double share) {
    // A level that brings its own hero asks nothing of the player.
    if (level.hero) {
        return {.progress = progressAtPower(1), .heroType = level.hero->heroType};
    }
    // A power of 20 at a share of 0.8 gives a player of power 16. The first hero allowed is taken,
    // or hero 1 if none is listed.
    RecommendedPlayer player{.progress = progressAtPower(nearestInt(level.str * share)),
                             .heroType = level.heroLimit.empty() ? 1 : unitNumber(level.heroLimit.front())};
    // A fixed team goes before the advised one. Names without a soldier in the progress are passed
    // over, so the team can be shorter than the list.
    for (const std::string& name : level.soldierLimit.value_or(level.soldierConfig)) {
        if (const protocol::SoldierProgress* soldier = player.progress.soldiers.find(unitNumber(name))) {
            player.team.push_back(protocol::TeamSoldier::of(*soldier));
        }
    }
    return player;
}

} // namespace torvane::catalog
