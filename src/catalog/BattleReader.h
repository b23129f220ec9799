#pragma once

#include <map>

#include "catalog/Battlefield.h"
#include "catalog/DataFile.h"
#include "catalog/WaveScript.h"

namespace torvane::catalog {

using SpawnLists = std::map<std::string, SpawnList, std::less<>>;
using Dialogues = std::map<std::string, Dialogue, std::less<>>;

/// Reads one battle's entry, in the notation that docs/levels.md describes.
class BattleReader {
public:
    /// The lists that the entry names join `lists`.
    BattleReader(DataNode entry, SpawnLists& lists, const Dialogues& dialogues);

    /// All but the background.
    Battlefield battlefield() const;

    /// Nothing for a battle without waves of its own.
    std::optional<WaveScript> script() const;

    /// The enemies that a scene's script brings.
    std::vector<std::string> staged() const;

private:
    SpawnList readUnits(DataNode text) const;
    void readGroup(DataNode text, std::string_view group, SpawnList& list) const;
    std::string levelled(DataNode text, const std::string& word) const;
    std::vector<Placement> readPlacements(const char* name) const;
    Wave readWave(DataNode node, Wave wave) const;
    void readChain(DataNode node, WaveChain& chain) const;
    WaveTrigger readTrigger(DataNode row) const;

    DataNode entry_;
    const SpawnLists& lists_;
    const Dialogues& dialogues_;
    int level_ = 1;
    int buildingLevel_ = 1;
    Wave pace_;
};

} // namespace torvane::catalog
