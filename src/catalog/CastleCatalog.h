#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "catalog/BuildingRecord.h"
#include "catalog/CastleLevels.h"

namespace torvane::catalog {

struct CastleParts {
    Look innerCity;
    Look wall;
    Look gate1;
    Look gate2;
    ShooterRecord tower1;
    ShooterRecord tower2;
};

/// A castle or the ship. The player's also sets the battle's food and magic.
struct CastleRecord : BuildingRecord {
    std::optional<CastleParts> parts; ///< The ship has none.
    std::vector<std::string> hull;    ///< The ship's two skeleton files.
    std::string decoration;           ///< "Snow" for an id that ends in "_decorateSnow".

    int food = 0;   ///< The cap.
    int foodRT = 0; ///< Milliseconds per point regained.
    int exFood = 0; ///< Added to the food at the start.
    int magic = 0;
    int magicRT = 0;
    int foodAP = 0; ///< What each level of the castle skills adds to these.
    int foodRTAP = 0;
    int exFoodAP = 0;
    int magicAP = 0;
    int magicRTAP = 0;

    double power = 0; ///< The ship's cannons.
    double powerAP = 0;
    double attackCD = 0;

    /// What to read ahead before a battle.
    std::vector<std::string> skeletonFiles() const;
};

/// The buildings at the two ends of a battlefield.
class CastleCatalog {
public:
    explicit CastleCatalog(const std::filesystem::path& file);

    /// "base", "ship" and "baseEnemyPVP" are levelled by their owner's castle levels, "baseEnemy_level<L>" by its id.
    std::optional<CastleRecord> getBaseInfo(std::string_view id, const CastleLevels& levels = CastleLevels()) const;

private:
    CastleRecord base_;
    CastleRecord ship_;
    CastleRecord baseEnemy_;
};

} // namespace torvane::catalog
