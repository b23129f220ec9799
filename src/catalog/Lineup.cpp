/*
 * Gathers the unit ids of a battle into one flat list and answers questions from it. The `add`
 * overloads walk a battlefield or a wave script down to single ids, which the string overload
 * parses and appends. `names` and `preview` scan what the list holds at that moment, so everything
 * has to be added before they are asked.
 */
#include "catalog/Lineup.h"

#include <algorithm>

namespace torvane::catalog {

void Lineup::add(const std::string& id) {
    units_.push_back(UnitId::parse(id));
}

void Lineup::add(const Battlefield& field) {
    for (const auto* placements : {&field.base, &field.tower, &field.role}) {
        for (const Placement& placement : *placements) {
            add(placement.id);
        }
    }
}

void Lineup::add(const WaveScript& script) {
    // The cast picks the WaveChain overload; without it this function would call itself without
    // end.
    add(static_cast<const WaveChain&>(script));
    add(script.soldierTable);
    for (const WaveTrigger& trigger : script.specialEvent) {
        add(trigger);
    }
}

void Lineup::add(const WaveChain& chain) {
    for (const Wave& wave : chain.waves) {
        for (const SpawnEntry& entry : wave.list) {
            add(entry.unit);
        }
    }
}

std::vector<std::string> Lineup::names(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const UnitId& unit : units_) {
        if (unit.name.starts_with(prefix) && std::ranges::find(names, unit.name) == names.end()) {
            names.push_back(unit.name);
        }
    }
    return names;
}

std::vector<PreviewUnit> Lineup::preview() const {
    std::vector<PreviewUnit> preview;
    for (const UnitId& unit : units_) {
        if (!unit.name.starts_with("monster") && !unit.name.starts_with("boss")) {
            continue;
        }
        // Variants fold into their base monster, and an id without a level counts as level 1.
        const PreviewUnit met{baseMonsterName(unit.name), unit.level.value_or(1)};
        const auto known = std::ranges::find(preview, met.name, &PreviewUnit::name);
        if (known == preview.end()) {
            preview.push_back(met);
        } else {
            known->lv = std::max(known->lv, met.lv);
        }
    }
    // Stable, so that both groups keep the order in which their kinds were first met.
    std::stable_partition(preview.begin(), preview.end(),
                          [](const PreviewUnit& unit) { return !countsAsBoss(unit.name); });
    if (preview.size() > maxPreviewUnits) {
        // Erasing from the front spares the bosses at the back: of eight kinds the first two go.
        preview.erase(preview.begin(), preview.end() - maxPreviewUnits);
    }
    return preview;
}

} // namespace torvane::catalog
