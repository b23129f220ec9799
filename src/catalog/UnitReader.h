#pragma once

#include "catalog/BuildingRecord.h"
#include "catalog/DataFile.h"

/// Reads the fields that all kinds of unit share. A field that a row leaves out stays as it was.
namespace torvane::catalog {

void readAttackStats(DataNode row, AttackStats& stats);

/// Also gives the record the collision shapes of its name and the facing and the foes of its side.
void readUnit(DataNode row, UnitKind id, UnitRecord& unit);

void readBuilding(DataNode row, BuildingRecord& building);

/// The shooter of a building on `side`.
ShooterRecord readShooter(DataNode row, Side side);

/// Turns a shooter to face, and shoot at, the other side.
void turnTo(Side side, ShooterRecord& shooter);

/// `path` is that of the atlas, without an extension.
void setAtlas(Look& look, const std::string& path);

/// "s12s", "s12a", "s12d" and "s12b" for the stem "s12".
Physics shapesOf(const std::string& stem);

/// The element of `records` with this name, or null.
template <class Record>
const Record* findNamed(const std::vector<Record>& records, std::string_view name) {
    for (const Record& record : records) {
        if (record.name == name) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace torvane::catalog
