#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "catalog/BuildingRecord.h"

namespace torvane::catalog {

class DataNode;

struct TowerParts {
    Look bottom;
    Look top;
    ShooterRecord shooter1;
    std::optional<ShooterRecord> shooter2; ///< Only a two-storey tower has one.
};

struct TowerRecord : BuildingRecord {
    int xScale = -1;
    TowerParts parts;
    std::optional<Supply> supply; ///< Only enemy towers leave any.

    /// What to read ahead before a battle.
    std::vector<std::string> skeletonFiles() const;
};

/// The defence towers between the castles. They grow taller and finer with their level.
class TowerCatalog {
public:
    explicit TowerCatalog(const std::filesystem::path& file);

    /// The player's design at the level of its owner's tower skill; on the enemy side it is a PvP opponent's.
    TowerRecord getTowerInfo(int level, Side side = Side::Player) const;

    /// The record of "towerEnemy_<kind>" or "towerEnemy_<kind>_level<L>".
    std::optional<TowerRecord> getEnemyTowerInfo(std::string_view id) const;

    /// "towerEnemy_normal" and the others.
    std::vector<std::string> enemyKinds() const;

private:
    /// The skeleton files that a tower wears from a level on.
    struct Stage {
        int level = 1;
        std::string top;
        std::string bottom;
        std::string shooter1;
        std::string shooter2;
    };
    struct Kind {
        TowerRecord record;
        std::vector<Stage> stages;
    };

    static Kind readKind(const DataNode& row, Side side);
    static TowerRecord build(const Kind& kind, int level, Side side);

    Kind own_;
    std::map<std::string, Kind, std::less<>> enemies_;
};

} // namespace torvane::catalog
