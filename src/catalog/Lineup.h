#pragma once

#include "catalog/Battlefield.h"
#include "catalog/LevelRecord.h"
#include "catalog/UnitId.h"
#include "catalog/WaveScript.h"

namespace torvane::catalog {

/// Every unit id that a battle fields, from which its record's preload lists and preview follow.
class Lineup {
public:
    void add(const std::string& id);
    void add(const Battlefield& field);
    void add(const WaveScript& script);

    /// In the order in which they were added, each as often as it is written.
    const std::vector<UnitId>& units() const { return units_; }

    /// The names that begin with `prefix`, each once.
    std::vector<std::string> names(std::string_view prefix) const;

    /// The kinds of enemy at their highest levels, bosses last. Of too many, the first to come are left out.
    std::vector<PreviewUnit> preview() const;

private:
    void add(const WaveChain& chain);

    std::vector<UnitId> units_;
};

} // namespace torvane::catalog
