#pragma once

#include <filesystem>
#include <map>

#include "catalog/Battlefield.h"
#include "catalog/LevelRecord.h"
#include "catalog/Lineup.h"
#include "catalog/WaveScript.h"

namespace torvane::catalog {

class DataNode;

/// A campaign level that drops a kind of soul gem.
struct DropPlace {
    MapId map;
    bool isElite = false;
    bool operator==(const DropPlace&) const = default;
};

/// Every battle that can be fought: its record, battlefield, waves and story. See docs/levels.md.
class LevelCatalog {
public:
    LevelCatalog(const std::filesystem::path& folder, const HeroCatalog& heroes);
    LevelCatalog(const LevelCatalog&) = delete;
    LevelCatalog& operator=(const LevelCatalog&) = delete;

    const LevelRecord* find(MapId map, bool isElite = false) const;
    const std::map<MapId, LevelRecord>& all(bool isElite = false) const { return isElite ? elite_ : normal_; }

    /// For an elite battle, every level in it is already raised. `map` is the battlefield's: see `changeMapOf`.
    std::optional<Battlefield> battlefield(MapId map, bool isElite = false) const;

    /// With its spawn lists in place and, for an elite battle, their levels raised. The PvP maps have none.
    std::optional<WaveScript> waveScript(MapId map, bool isElite = false) const;

    /// All that stands on a battlefield or may come to it, at its normal levels.
    const Lineup* lineup(MapId map) const;

    /// A list that has a name, such as "wave_0_3".
    const SpawnList* spawnList(std::string_view key) const;

    /// The dialogue before the battle, if there is one.
    const Dialogue* story(MapId map) const;

    /// All dialogues: those before a battle under its map id, those within one under a name.
    const std::map<std::string, Dialogue, std::less<>>& dialogues() const { return dialogues_; }

    const std::map<std::string, BackgroundSet, std::less<>>& backgroundSets() const { return backgrounds_; }

    /// The campaign levels that drop these soul gems, the normal ones first.
    std::vector<DropPlace> findItems(std::string_view soulId) const;

private:
    void readStories(const DataNode& root);
    void readBattles(const DataNode& root);
    const BackgroundSet& backgroundOf(MapId map, const DataNode& entry);
    void readRecords(const DataNode& root, const HeroCatalog& heroes);

    std::map<MapId, LevelRecord> normal_;
    std::map<MapId, LevelRecord> elite_;
    std::map<MapId, Battlefield> battlefields_;
    std::map<MapId, WaveScript> scripts_;
    std::map<MapId, Lineup> lineups_;
    std::map<std::string, SpawnList, std::less<>> spawnLists_;
    std::map<std::string, Dialogue, std::less<>> dialogues_;
    std::map<std::string, BackgroundSet, std::less<>> backgrounds_;
};

} // namespace torvane::catalog
