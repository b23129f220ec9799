/*
 * Checks the heroes, soldiers, equipment and teams that a client sends and copies them into the
 * player field by field. Entries are looked up in the player's own data, so an upload can change
 * what is there but add no new hero, soldier or piece. A value out of range throws, possibly after
 * earlier entries were stored, so callers rely on the request's transaction being dropped.
 */
#include "server/Roster.h"

#include <algorithm>

#include "catalog/ItemId.h"
#include "catalog/SoldierCatalog.h"
#include "server/Refusal.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr int highestHeroSoulLevel = 10;
constexpr int soulLevelOfLastSkill = 2;

/// The wave defence editor saves four; a battle has three.
constexpr int mostSquads = 4;

void storeHero(Player& player, const HeroProgress& sent) {
    HeroProgress* hero = player.hero(sent.heroType);
    require(hero);
    requireWithin(sent.level, 0, catalog::maxPlayerLevel);
    requireWithin(sent.soulLevel, 1, highestHeroSoulLevel);
    requireWithin(sent.soulGem, 0, mostSoulGems);
    // This has to be compared before the levels below are overwritten. Going from 0 to 1 is no
    // upgrade, for heroes as for skills, and several raises in one upload still record a single
    // deed: hero 5 to 6 together with a skill 3 to 4 counts once.
    bool isRaised = hero->level > 0 && sent.level > hero->level;
    // Nothing takes a level away, so a lower one comes from a record that the client has not reloaded yet.
    for (size_t skill = 0; skill < heroSkillCount; ++skill) {
        requireWithin(sent.skillLevels[skill], 0, catalog::maxPlayerLevel);
        isRaised |= hero->skillLevels[skill] > 0 && sent.skillLevels[skill] > hero->skillLevels[skill];
        hero->skillLevels[skill] = std::max(hero->skillLevels[skill], sent.skillLevels[skill]);
    }
    hero->level = std::max(hero->level, sent.level);
    // Unlike levels, the soul level and gems are taken as sent, so they may go down.
    hero->soulLevel = sent.soulLevel;
    hero->soulGem = sent.soulGem;
    // Reads the level and soul level just stored, so it must come after them.
    openSkills(*hero);
    if (isRaised) {
        player.record(Deed::HeroUpgrade);
    }
}

// Takes the values as sent, even where they are lower than the stored ones. The two levels have
// different ceilings: `normalLevel` that of a player, `level` that of stars.
void storePiece(EquipmentPiece& piece, const EquipmentPiece& sent) {
    requireWithin(sent.soulGem, 0, mostSoulGems);
    requireWithin(sent.normalLevel, 1, catalog::maxPlayerLevel);
    requireWithin(sent.level, 1, catalog::maxStarLevel);
    requireWithin(sent.inBag, 0, 1);
    piece.soulGem = sent.soulGem;
    piece.normalLevel = sent.normalLevel;
    piece.level = sent.level;
    piece.inBag = sent.inBag;
    piece.equipped = sent.equipped;
}

// Copies only type and level into fresh entries, so whatever else the client put into a member is
// dropped. A type that the player's soldier table lacks refuses the whole team.
std::vector<TeamSoldier> checkedMembers(const Player& player, const std::vector<TeamSoldier>& sent, size_t most) {
    require(sent.size() <= most);
    std::vector<TeamSoldier> members;
    for (const TeamSoldier& member : sent) {
        require(player.soldiers.find(member.type));
        requireWithin(member.level, 0, catalog::maxPlayerLevel);
        members.push_back({.type = member.type, .level = member.level});
    }
    return members;
}

} // namespace

void storeHeroes(Player& player, const HeroList& heroes) {
    for (const HeroProgress& hero : heroes) {
        storeHero(player, hero);
    }
}

void storeSoldiers(Player& player, const SoldierTable& soldiers) {
    for (const SoldierProgress& sent : soldiers.soldierList) {
        SoldierProgress* soldier = player.soldiers.find(sent.type);
        require(soldier);
        requireWithin(sent.level, 0, catalog::maxPlayerLevel);
        requireWithin(sent.soulLevel, 0, catalog::maxSoldierSoulLevel);
        requireWithin(sent.soulGem, 0, mostSoulGems);
        soldier->level = std::max(soldier->level, sent.level);
        soldier->soulLevel = sent.soulLevel;
        soldier->soulGem = sent.soulGem;
    }
}

void storeEquipment(Player& player, const EquipmentList& slots) {
    for (const EquipmentSlot& slot : slots) {
        for (const EquipmentPiece& sent : slot.items) {
            // A piece is told by hero, slot and quality together; the sent list's order does not
            // matter.
            EquipmentPiece* piece = player.equipment.piece(slot.heroType, slot.equipmentType, sent.quality);
            require(piece);
            storePiece(*piece, sent);
        }
    }
}

void storeChanged(Player& player, const std::optional<HeroList>& heroes, const std::optional<SoldierTable>& soldiers,
                  const std::optional<EquipmentList>& slots) {
    // A part that was not sent becomes an empty list, which changes nothing.
    storeHeroes(player, heroes.value_or(HeroList{}));
    storeSoldiers(player, soldiers.value_or(SoldierTable{}));
    storeEquipment(player, slots.value_or(EquipmentList{}));
}

void storeTeam(Player& player, TeamType type, const Team& team) {
    require(team.heroIds.size() <= heroCount && team.teamList.size() <= mostSquads);
    require(std::ranges::all_of(team.heroIds, [&](Id id) { return player.heroWithId(id); }));
    // The team is built aside and assigned at the end, so a refusal on a late squad leaves the
    // player's old team whole. Lists may be empty, which is how a team is cleared.
    Team checked{.heroIds = team.heroIds,
                 .soldierList = checkedMembers(player, team.soldierList, mineTeamSize),
                 .fightCapacity = team.fightCapacity};
    for (const Squad& squad : team.teamList) {
        requireWithin(squad.teamNumber, 1, mostSquads);
        checked.teamList.push_back(
            {.teamNumber = squad.teamNumber, .soldierList = checkedMembers(player, squad.soldierList, mineTeamSize)});
    }
    player.team(type) = checked;
}

void openSkills(HeroProgress& hero) {
    if (hero.level == 0) {
        return;
    }
    // `max` opens a skill at level 1 without lowering one that is already higher. A hero at level
    // 3 and soul level 2 with all skills at 0 ends with the first and last at 1 and the others
    // still at 0.
    hero.skillLevels.front() = std::max(hero.skillLevels.front(), 1);
    if (hero.soulLevel >= soulLevelOfLastSkill) {
        hero.skillLevels.back() = std::max(hero.skillLevels.back(), 1);
    }
}

} // namespace torvane::server
