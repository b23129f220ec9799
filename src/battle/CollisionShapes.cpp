/*
 * Builds the table of collision fixtures that the battle looks up by shape name. The constructor
 * first derives shapes from the height and reach in the catalog's unit records, then reads a JSON
 * file whose rows add shapes or replace those of the same name, and scales everything last. The
 * order matters: a row overrides a generated shape only because it is read later, and both kinds
 * are scaled once. Outlines are written for the player's side and mirrored for the enemy's, while
 * the collision filters are chosen by side.
 */
#include "battle/CollisionShapes.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Json.h"
#include "catalog/Catalog.h"

namespace torvane::battle {

using catalog::AttackType;
using catalog::Side;

namespace {

// Outlines are drawn up for the player's side, with the feet at (0, 0) and forward to the right.
constexpr double headroom = 15; ///< Between a unit's head and its health bar.
constexpr double halfWidthPerHeight = 0.22;
constexpr double meleeTop = -114; ///< From any lane, this band meets a body on any other.
constexpr double meleeBottom = -4;
constexpr double meleeStart = 5;
constexpr double meleeOverreach = 30;
constexpr double dashOverreach = 50;
constexpr Box missile{-30, -9, 30, 9};
constexpr Box shell{-28, -28, 28, 28};
constexpr Box lobbedShell{-35, -28, 35, 70}; ///< It comes down at muzzle height, which is over a small unit's head.
constexpr Box blast{-95, -110, 95, 70};

// Up is negative, so the health bar's offset is turned round to get a height. A bar at -115 gives
// a height of 100 and a half width of 22, hence a box from (-22, -100) to (22, 0).
Box bodyOutline(const catalog::UnitRecord& record) {
    const double height = -record.bloodBarOffset.y - headroom;
    const double halfWidth = height * halfWidthPerHeight;
    return {-halfWidth, -height, halfWidth, 0};
}

// Only the melee types get a box that grows with their reach: a high range of 80 gives one from 5
// to 110. The rest get the outline of what they send out, whatever its range, and a type not
// listed here counts as a missile.
Box attackOutline(const catalog::UnitRecord& record) {
    switch (record.attackType) {
    case AttackType::CloseCombat:
    case AttackType::Defender:
        return {meleeStart, meleeTop, record.attackRange.high + meleeOverreach, meleeBottom};
    case AttackType::StraightShootBoom:
        return shell;
    case AttackType::ParabolicShootBoom:
        return lobbedShell;
    default:
        return missile;
    }
}

// Negating x turns forward from right to left. A circle has no corners and passes through
// unchanged.
Fixture facing(Side side, Fixture fixture) {
    if (side == Side::Enemy) {
        for (Vec2& corner : fixture.polygon) {
            corner.x = -corner.x;
        }
    }
    return fixture;
}

// The names are relative to `side`, so one row of the file serves both sides. "friends" carries
// the category of the other side's attacks, because that is what a friendly body's mask lets
// through. An unknown name makes `at` throw std::out_of_range, which the constructor reports.
CollisionFilter filterNamed(const std::string& name, Side side) {
    const CollisionFilter foes = filter::reaching(opposite(side));
    const std::map<std::string_view, CollisionFilter> filters{
        {"body", filter::bodyOf(side)},
        {"foes", foes},
        {"foesAndAuras", {foes.categoryBits, static_cast<uint16_t>(foes.maskBits | filter::auraArea)}},
        {"friends", filter::reaching(side)},
        {"sneaker", filter::sneaker},
        {"nothing", CollisionFilter{0, 0}},
    };
    return filters.at(name);
}

// The first key found wins, in the order radius, box, polygon. A row with none of them fails in
// `at("polygon")` with a Json exception.
Fixture outlineOf(const Json& row, CollisionFilter filter) {
    if (row.contains("radius")) {
        return {.radius = row["radius"].get<double>(), .filter = filter};
    }
    if (row.contains("box")) {
        const auto box = row["box"].get<std::array<double, 4>>();
        return Fixture::box({box[0], box[1], box[2], box[3]}, filter);
    }
    Fixture fixture{.filter = filter};
    for (const auto& [x, y] : row.at("polygon").get<std::vector<std::array<double, 2>>>()) {
        fixture.polygon.emplace_back(x, y);
    }
    return fixture;
}

} // namespace

CollisionShapes::CollisionShapes(const std::filesystem::path& file, const catalog::Catalog& catalog, double scale)
    : file_(file) {
    const auto generateBothSides = [this](const catalog::UnitRecord& record) {
        generate(record, Side::Player);
        generate(record, Side::Enemy, "Enemy");
    };
    for (const catalog::UnitRecord& soldier : catalog.soldierList.all()) {
        generateBothSides(soldier);
    }
    for (int heroType = 1; heroType <= catalog::heroCount; ++heroType) {
        generateBothSides(*catalog.heroList.find(catalog::heroName(heroType)));
    }
    for (const auto* enemies : {&catalog.monsterList.all(), &catalog.bossList.all()}) {
        for (const catalog::UnitRecord& enemy : *enemies) {
            generate(enemy, Side::Enemy);
        }
    }
    // A key missing from a row raises nlohmann's own out_of_range, which derives from
    // Json::exception and so goes to the first handler. Only the filter lookup ends in the second.
    try {
        read();
    } catch (const Json::exception& error) {
        throw FileError(file, error.what());
    } catch (const std::out_of_range&) {
        throw FileError(file, "a shape has an unknown filter");
    }
    scaleBy(scale);
}

const std::vector<Fixture>& CollisionShapes::get(std::string_view name) const {
    const auto found = shapes_.find(name);
    if (found == shapes_.end()) {
        throw FileError(file_, fmt::format("there is no collision shape \"{}\"", name));
    }
    return found->second;
}

void CollisionShapes::generate(const catalog::UnitRecord& record, Side side, const std::string& prefix) {
    const auto define = [&](const std::string& name, const Box& outline, CollisionFilter filter) {
        // A record names just the shapes that its unit has; without this check the others would
        // all land under the bare prefix.
        if (!name.empty()) {
            shapes_[prefix + name] = {facing(side, Fixture::box(outline, filter))};
        }
    };
    const CollisionFilter foes = filter::reaching(opposite(side));
    const Box body = bodyOutline(record);
    define(record.physics.role, body, filter::bodyOf(side));
    define(record.physics.attack, attackOutline(record), foes);
    define(record.physics.dash, {0, meleeTop, body.right + dashOverreach, meleeBottom}, foes);
    define(record.physics.boom, blast, foes);
}

void CollisionShapes::read() {
    for (const Json& row : readJsonFile(file_)) {
        for (const auto& [key, side] : {std::pair("player", Side::Player), std::pair("enemy", Side::Enemy)}) {
            if (!row.contains(key)) {
                continue;
            }
            // The same outline is repeated once for each filter, so that one body can meet several
            // groups in different ways.
            std::vector<Fixture> fixtures;
            for (const Json& name : row.at("filters")) {
                fixtures.push_back(facing(side, outlineOf(row, filterNamed(name, side))));
            }
            shapes_[row[key]] = std::move(fixtures);
        }
    }
}

void CollisionShapes::scaleBy(double factor) {
    for (auto& [name, fixtures] : shapes_) {
        for (Fixture& fixture : fixtures) {
            for (Vec2& corner : fixture.polygon) {
                corner = corner * factor;
            }
            fixture.radius *= factor;
        }
    }
}

} // namespace torvane::battle
