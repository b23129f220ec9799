/*
 * Reads the player's castle, the ship and the enemy castle from one file, and builds a levelled
 * copy of one of them for each lookup. The stored records keep their written values, so the
 * additions of one lookup never pile up on those of another. A lookup picks the record by the id's
 * name, then applies either all of the owner's skills or just a wall level. The opponent's castle
 * in a player battle is the player's own record, levelled first and then mirrored.
 */
#include "catalog/CastleCatalog.h"

#include "catalog/UnitId.h"
#include "catalog/UnitReader.h"

namespace torvane::catalog {
namespace {

/// Each part with the ending of its skeleton file.
template <class Parts>
auto looksOf(Parts& parts) {
    using Part = std::pair<decltype(&parts.wall), const char*>;
    // The pointers lead into `parts`, which must outlive them. For const parts they are pointers
    // to const. The towers fit in because a ShooterRecord is also a Look.
    return std::array{Part{&parts.innerCity, "nc"}, Part{&parts.wall, "cq"},    Part{&parts.gate1, "cm1"},
                      Part{&parts.gate2, "cm2"},    Part{&parts.tower1, "st1"}, Part{&parts.tower2, "st2"}};
}

CastleParts readParts(DataNode row, Side side) {
    CastleParts parts;
    // Both towers share one set of values and differ in where their arrows start. They are
    // assigned whole before the loop below, as a later assignment would wipe out the skeleton and
    // atlas that it sets.
    parts.tower1 = parts.tower2 = readShooter(row.at("gateTowers"), side);
    const auto [first, second] = row.at("arrowsFrom").as<std::array<Offset, 2>>();
    parts.tower1.bulletOffset = parts.tower1.bulletOffset2 = first;
    parts.tower2.bulletOffset = parts.tower2.bulletOffset2 = second;
    for (const auto& [look, ending] : looksOf(parts)) {
        look->json = row.at("skeletons").as<std::string>() + ending + ".json";
        look->xScale = xScaleOf(side);
        setAtlas(*look, row.at("atlas").as<std::string>());
    }
    return parts;
}

CastleRecord readCastle(DataNode root, const char* name, UnitKind id) {
    const DataNode row = root.at(name);
    CastleRecord castle;
    castle.name = name;
    castle.id = id;
    castle.physics.role = name;
    readBuilding(row, castle);
    if (const auto parts = row.find("parts")) {
        castle.parts = readParts(*parts, sideOf(id));
    }
    row.read("hull", castle.hull);
    row.read("food", castle.food);
    row.read("foodAP", castle.foodAP);
    row.read("foodRT", castle.foodRT);
    row.read("foodRTAP", castle.foodRTAP);
    row.read("exFoodAP", castle.exFoodAP);
    row.read("magic", castle.magic);
    row.read("magicAP", castle.magicAP);
    row.read("magicRT", castle.magicRT);
    row.read("magicRTAP", castle.magicRTAP);
    row.read("power", castle.power);
    row.read("powerAP", castle.powerAP);
    row.read("attackCD", castle.attackCD);
    return castle;
}

// Level 1 is the record as written, and each level above it adds one step: 1000 hp with an hpAP of
// 200 makes 1600 at level 4. The gate towers' power grows by the same level.
CastleRecord withWalls(CastleRecord castle, int level) {
    castle.level = level;
    castle.hp += castle.hpAP * (level - 1.0);
    if (castle.parts) {
        for (ShooterRecord* tower : {&castle.parts->tower1, &castle.parts->tower2}) {
            tower->power += tower->powerAP * (level - 1.0);
        }
    }
    return castle;
}

CastleRecord withSkills(const CastleRecord& written, const CastleLevels& levels) {
    CastleRecord castle = withWalls(written, levels[CastleSkill::Walls]);
    castle.exFood += castle.exFoodAP * (levels[CastleSkill::StartingFood] - 1);
    castle.food += castle.foodAP * (levels[CastleSkill::FoodCap] - 1);
    // foodRT is a time per point, so a higher level speeds up the food only if foodRTAP is
    // negative. The same goes for magicRT.
    castle.foodRT += castle.foodRTAP * (levels[CastleSkill::FoodRate] - 1);
    castle.magic += castle.magicAP * (levels[CastleSkill::MagicCap] - 1);
    castle.magicRT += castle.magicRTAP * (levels[CastleSkill::MagicRate] - 1);
    castle.power += castle.powerAP * (levels[CastleSkill::Ship] - 1);
    return castle;
}

/// The player's design, mirrored to stand on the enemy's side.
CastleRecord asOpponents(CastleRecord castle) {
    castle.name = "baseEnemyPVP";
    castle.id = UnitKind::Monster;
    castle.physics.role = "baseEnemy";
    // Offsets are measured from the castle, so their x changes sign when it faces the other way.
    castle.bloodBarOffset.x *= -1;
    if (castle.parts) {
        for (const auto& [look, ending] : looksOf(*castle.parts)) {
            look->xScale = xScaleOf(Side::Enemy);
        }
        for (ShooterRecord* tower : {&castle.parts->tower1, &castle.parts->tower2}) {
            turnTo(Side::Enemy, *tower);
            tower->bulletOffset.x *= -1;
            tower->bulletOffset2.x *= -1;
        }
    }
    return castle;
}

} // namespace

// A record without parts, such as the ship's, gives only its hull.
std::vector<std::string> CastleRecord::skeletonFiles() const {
    std::vector<std::string> files = hull;
    if (parts) {
        for (const auto& [look, ending] : looksOf(*parts)) {
            files.push_back(look->json);
        }
    }
    return files;
}

CastleCatalog::CastleCatalog(const std::filesystem::path& file) {
    readDataFile(file, [this](DataNode root) {
        base_ = readCastle(root, "base", UnitKind::Soldier);
        ship_ = readCastle(root, "ship", UnitKind::Soldier);
        baseEnemy_ = readCastle(root, "baseEnemy", UnitKind::Monster);
    });
}

std::optional<CastleRecord> CastleCatalog::getBaseInfo(std::string_view id, const CastleLevels& levels) const {
    const UnitId unit = UnitId::parse(id);
    CastleRecord castle;
    if (unit.name == "base") {
        castle = withSkills(base_, levels);
    } else if (unit.name == "ship") {
        castle = withSkills(ship_, levels);
    } else if (unit.name == "baseEnemyPVP") {
        castle = asOpponents(withSkills(base_, levels));
    } else if (unit.name == "baseEnemy") {
        // Only here does the level in the id count: "baseEnemy_level4" gets walls of level 4, and
        // without a level it gets 1. The other ids take theirs from `levels`.
        castle = withWalls(baseEnemy_, unit.level.value_or(1));
    } else {
        return {};
    }
    castle.decoration = unit.decoration;
    return castle;
}

} // namespace torvane::catalog
