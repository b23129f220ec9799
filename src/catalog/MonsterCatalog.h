#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "catalog/UnitRecord.h"

namespace torvane::protocol {
struct Progress;
}

namespace torvane::catalog {
class SoldierCatalog;

/// Every enemy unit but the bosses: monsters, their elite variants and enemy copies of soldiers.
class MonsterCatalog {
public:
    MonsterCatalog(const std::filesystem::path& file, const SoldierCatalog& soldiers);

    /// The records as written, at level 1.
    const std::vector<UnitRecord>& all() const { return monsters_; }
    const UnitRecord* find(std::string_view name) const;

    /// The record of "monster7_level12" or "monsterS4_level20_soul3". The progress matters only to a copy of a soldier
    /// whose id gives no soul level: it takes the player's.
    std::optional<UnitRecord> getMonsterInfo(const protocol::Progress& progress, std::string_view id) const;

private:
    const SoldierCatalog& soldiers_;
    std::vector<UnitRecord> monsters_;
};

/// The three bosses, which nothing stuns, slows or knocks back.
class BossCatalog {
public:
    explicit BossCatalog(const std::filesystem::path& file);

    const std::vector<UnitRecord>& all() const { return bosses_; }
    const UnitRecord* find(std::string_view name) const;

    /// The record of "boss2" or "boss2_level10".
    std::optional<UnitRecord> getBossInfo(std::string_view id) const;

private:
    std::vector<UnitRecord> bosses_;
};

} // namespace torvane::catalog
