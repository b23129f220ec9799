/*
 * Holds the records of monsters and bosses and hands out copies grown to the level that an id asks
 * for. The constructors read the rows through `readEnemy`, and `find` gives the stored record,
 * which `grown` copies before raising it. Copies of soldiers are not stored: `getMonsterInfo` asks
 * the soldier catalogue for the soldier and turns the answer into an enemy.
 */
#include "catalog/MonsterCatalog.h"

#include "catalog/Growth.h"
#include "catalog/SoldierCatalog.h"
#include "catalog/UnitId.h"
#include "catalog/UnitReader.h"

namespace torvane::catalog {
namespace {

constexpr Supply plainSupply{.food = {50, 1}, .magic = {50, 1}};

/// `unit` holds what the row may leave out.
UnitRecord readEnemy(DataNode row, UnitKind id, const std::string& folder, UnitRecord unit) {
    // The row is laid over `unit`, so a variant starts from its base's values, supply included,
    // and the plain supply steps in only where there is still none.
    readUnit(row, id, unit);
    unit.supply = unit.supply.value_or(plainSupply);
    row.read("food", unit.supply->food.amount);
    // The base name is used, so a variant shares its base's atlas.
    setAtlas(unit, folder + baseMonsterName(unit.name));
    unit.json = unit.imageInfo + ".json";
    return unit;
}

std::optional<UnitRecord> grown(const UnitRecord* written, const UnitId& id) {
    if (!written) {
        return {};
    }
    // Growing a copy keeps the stored record at level 1 for the next caller.
    UnitRecord unit = *written;
    grow(unit, id.level.value_or(1));
    return unit;
}

// Changes what ties a soldier to the player's side: its kind, the way it faces, its targets, its
// collision shapes and its supply.
UnitRecord enemyCopyOf(const SoldierRecord& soldier) {
    UnitRecord copy = soldier;
    copy.id = UnitKind::Monster;
    copy.xScale = xScaleOf(Side::Enemy);
    copy.otherIdTable = {Side::Player};
    copy.physics = shapesOf("Enemys" + std::to_string(soldier.type));
    copy.supply = plainSupply;
    if (copy.halo) {
        // The unit's own table names the other side, but the halo's names the side it now fights
        // on.
        copy.halo->otherIdTable = {Side::Enemy};
    }
    return copy;
}

} // namespace

// Only a reference to `soldiers` is kept, so that catalogue must outlive this one.
MonsterCatalog::MonsterCatalog(const std::filesystem::path& file, const SoldierCatalog& soldiers)
    : soldiers_(soldiers) {
    readDataFile(file, [this](DataNode root) {
        for (const DataNode& row : root.items()) {
            const auto name = row.at("name").as<std::string>();
            // Searches the rows read so far, which is why a base must come before its variants.
            // The pointer is good only until the `push_back` below, which may move the records; by
            // then `readEnemy` has its own copy.
            const UnitRecord* base = find(baseMonsterName(name));
            if (isEliteVariant(name) && !base) {
                row.fail("must follow the monster that it is a variant of");
            }
            monsters_.push_back(readEnemy(row, UnitKind::Monster, "spine/monsters/", base ? *base : UnitRecord()));
        }
    });
}

const UnitRecord* MonsterCatalog::find(std::string_view name) const {
    return findNamed(monsters_, name);
}

std::optional<UnitRecord> MonsterCatalog::getMonsterInfo(const protocol::Progress& progress,
                                                         std::string_view id) const {
    const UnitId unit = UnitId::parse(id);
    constexpr std::string_view copyPrefix = "monsterS";
    if (unit.name.starts_with(copyPrefix)) {
        // "monsterS4_level20_soul3" becomes "soldier4", asked for at level 20 and soul level 3.
        const std::string name = "soldier" + unit.name.substr(copyPrefix.size());
        const auto soldier = soldiers_.getSoldierInfo(progress, name, unit.level.value_or(1), unit.soulLevel);
        return soldier ? std::optional(enemyCopyOf(*soldier)) : std::nullopt;
    }
    auto monster = grown(find(unit.name), unit);
    // The elite flinger makes up for its tricks by throwing goblins of level 1.
    if (monster && !monster->createMonsterName.empty() && !isEliteVariant(unit.name)) {
        // What it creates takes the creator's own level: a creator of level 12 names a unit of
        // level 12.
        monster->createMonsterName = UnitId{monster->createMonsterName, monster->level}.text();
    }
    return monster;
}

BossCatalog::BossCatalog(const std::filesystem::path& file) {
    readDataFile(file, [this](DataNode root) {
        for (const DataNode& row : root.items()) {
            UnitRecord& boss = bosses_.emplace_back(readEnemy(row, UnitKind::Boss, "spine/bosses/", {}));
            // Set after the row is read, so no row can make a boss open to these effects.
            boss.canStun = false;
            boss.canSlow = false;
            boss.canBeated = CanBeated::No;
        }
    });
}

const UnitRecord* BossCatalog::find(std::string_view name) const {
    return findNamed(bosses_, name);
}

std::optional<UnitRecord> BossCatalog::getBossInfo(std::string_view id) const {
    const UnitId unit = UnitId::parse(id);
    // A boss id without a level gives the record at level 1.
    return grown(find(unit.name), unit);
}

} // namespace torvane::catalog
