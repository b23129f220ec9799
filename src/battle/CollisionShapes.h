#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/UnitRecord.h"
#include "engine/Physics.h"

namespace torvane::catalog {
struct Catalog;
}

namespace torvane::battle {

/// Who meets whom. Bodies never meet each other; attacks and sensors meet one side's bodies; auras meet all of them,
/// and are the only thing that meets a sneaker.
namespace filter {

inline constexpr uint16_t playerBody = 1;
inline constexpr uint16_t auraArea = 2;
inline constexpr uint16_t enemyBody = 4;
inline constexpr uint16_t playerAttack = 8;
inline constexpr uint16_t enemyAttack = 16;
inline constexpr uint16_t sneakingBody = 64;

inline constexpr CollisionFilter aura{auraArea, playerBody | enemyBody | sneakingBody};
inline constexpr CollisionFilter sneaker{sneakingBody, auraArea};
/// The camera's focus point takes the default, and so meets whatever reaches the player's bodies.
inline constexpr CollisionFilter focusPoint{};

/// For an attack or a sensor that is to meet the bodies of this side.
constexpr CollisionFilter reaching(catalog::Side side) {
    return side == catalog::Side::Enemy ? CollisionFilter{playerAttack, enemyBody}
                                        : CollisionFilter{enemyAttack, playerBody};
}

constexpr CollisionFilter bodyOf(catalog::Side side) {
    return {reaching(side).maskBits, static_cast<uint16_t>(reaching(side).categoryBits | auraArea)};
}

} // namespace filter

/// The fixtures of every body, by shape name. A unit's shapes follow from its record's height and reach; those of
/// skills and buildings, and the exceptions, come from a file.
class CollisionShapes {
public:
    /// `scale` multiplies every corner and every radius. Each table starts from the sizes as written, so that one
    /// built at another scale never scales another's twice.
    CollisionShapes(const std::filesystem::path& file, const catalog::Catalog& catalog, double scale = 1);

    /// Throws a FileError for a name that it lacks.
    const std::vector<Fixture>& get(std::string_view name) const;

private:
    void generate(const catalog::UnitRecord& record, catalog::Side side, const std::string& prefix = {});
    void read();
    void scaleBy(double factor);

    std::filesystem::path file_;
    std::map<std::string, std::vector<Fixture>, std::less<>> shapes_;
};

} // namespace torvane::battle
