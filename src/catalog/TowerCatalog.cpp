/*
 * Builds tower records for a level and a side from designs read once at construction. `readKind`
 * turns a row into a level 1 template with its list of stages, and `build` copies that template,
 * picks the stage and adds the growth. The two public lookups differ in where the design comes
 * from, how the level is bounded and which supply is certain.
 */
#include "catalog/TowerCatalog.h"

#include <algorithm>

#include "catalog/CastleLevels.h"
#include "catalog/Growth.h"
#include "catalog/UnitId.h"
#include "catalog/UnitReader.h"

namespace torvane::catalog {
namespace {

constexpr int supplyAtFirstLevel = 10;

std::string skeletonFile(DataNode name) {
    return "spine/towers/" + name.as<std::string>() + ".json";
}

/// A fallen tower surely leaves one of the two supplies, and more of it the higher its level.
Supply supplyOf(int level, SupplyDrop Supply::*certain) {
    // Level 1 gives 10 and level 5 gives 10 + 4 = 14. Both supplies carry the amount, but the one
    // that isn't `certain` keeps a chance of 0.
    const int amount = nearestInt(supplyAtFirstLevel + (level - 1.0));
    Supply supply{.food = {0, amount}, .magic = {0, amount}};
    (supply.*certain).chance = 100;
    return supply;
}

} // namespace

std::vector<std::string> TowerRecord::skeletonFiles() const {
    std::vector<std::string> files{parts.top.json, parts.bottom.json, parts.shooter1.json};
    if (parts.shooter2) {
        files.push_back(parts.shooter2->json);
    }
    return files;
}

TowerCatalog::TowerCatalog(const std::filesystem::path& file) {
    readDataFile(file, [this](DataNode root) {
        own_ = readKind(root.at("tower"), Side::Player);
        for (const auto& [name, row] : root.at("enemies").members()) {
            enemies_.emplace(name, readKind(row, Side::Enemy));
        }
    });
}

// Both sides use the player's design, so a tower built for the enemy side turns round but keeps
// the player's atlas, which `readKind` has already set.
TowerRecord TowerCatalog::getTowerInfo(int level, Side side) const {
    TowerRecord tower = build(own_, std::clamp(level, 1, maxCastleLevel), side);
    if (side == Side::Enemy) {
        tower.supply = supplyOf(tower.level, &Supply::magic);
    }
    return tower;
}

std::optional<TowerRecord> TowerCatalog::getEnemyTowerInfo(std::string_view id) const {
    const UnitId unit = UnitId::parse(id);
    const auto kind = enemies_.find(unit.name);
    if (kind == enemies_.end()) {
        return {};
    }
    // A missing level counts as 1 and lower ones are raised to 1. Unlike in `getTowerInfo`, there
    // is no upper bound.
    TowerRecord tower = build(kind->second, std::max(unit.level.value_or(1), 1), Side::Enemy);
    tower.supply = supplyOf(tower.level, &Supply::food);
    return tower;
}

std::vector<std::string> TowerCatalog::enemyKinds() const {
    std::vector<std::string> names;
    for (const auto& [name, kind] : enemies_) {
        names.push_back(name);
    }
    return names;
}

TowerCatalog::Kind TowerCatalog::readKind(const DataNode& row, Side side) {
    Kind kind;
    TowerRecord& tower = kind.record;
    tower.name = "tower";
    tower.bloodBarOffset = {0, -200};
    readBuilding(row, tower);

    // The bullet's image, offsets and speed are set after the row is read, so they replace what
    // the row says of them.
    ShooterRecord& shooter = tower.parts.shooter1;
    shooter = readShooter(row.at("shooter"), side);
    shooter.bulletImage = "weapon2";
    shooter.bulletOffset = shooter.bulletOffset2 = {-10, -50};
    shooter.bulletSpeed = 1400;
    for (Look* look : {&tower.parts.top, &tower.parts.bottom, static_cast<Look*>(&shooter)}) {
        setAtlas(*look, side == Side::Player ? "spine/towers/tower" : "spine/towers/towerEnemy");
    }

    // The cells are the first level, top, bottom, first shooter and, if present, second shooter.
    // An empty `shooter2` tells `build` that there is none.
    for (const DataNode& stage : row.at("stages").items(1)) {
        const std::vector<DataNode> cells = stage.items(4, 5);
        kind.stages.push_back({cells[0].as<int>(), skeletonFile(cells[1]), skeletonFile(cells[2]),
                               skeletonFile(cells[3]), cells.size() > 4 ? skeletonFile(cells[4]) : ""});
    }
    return kind;
}

TowerRecord TowerCatalog::build(const Kind& kind, int level, Side side) {
    // The last stage in the list whose level is reached wins, so stages must be listed by rising
    // level. With stages from 1, 5 and 10, level 7 wears the one from 5. A level below them all
    // gets the first.
    const Stage* stage = &kind.stages.front();
    for (const Stage& later : kind.stages) {
        if (later.level <= level) {
            stage = &later;
        }
    }

    TowerRecord tower = kind.record;
    tower.level = level;
    // Level 1 is the written value: 100 hit points with a growth of 20 make 100 + 20 * 3 = 160 at
    // level 4.
    tower.hp += tower.hpAP * (level - 1);
    tower.id = side == Side::Player ? UnitKind::Soldier : UnitKind::Monster;
    tower.physics.role = side == Side::Player ? "tower" : "towerEnemy";

    TowerParts& parts = tower.parts;
    tower.xScale = parts.top.xScale = parts.bottom.xScale = xScaleOf(side);
    parts.top.json = stage->top;
    parts.bottom.json = stage->bottom;
    parts.shooter1.json = stage->shooter1;
    parts.shooter1.power += parts.shooter1.powerAP * (level - 1);
    turnTo(side, parts.shooter1);
    if (!stage->shooter2.empty()) {
        // Copied once the power and the side are settled, so both shooters strike alike and differ
        // only in skeleton.
        parts.shooter2 = parts.shooter1;
        parts.shooter2->json = stage->shooter2;
    }
    return tower;
}

} // namespace torvane::catalog
