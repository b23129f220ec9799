/*
 * Takes unit ids apart, puts them together and answers questions about unit names. `parse` and
 * `text` agree on one order of suffixes, level, soul and decoration, and `raiseLevel` relies on
 * this to change one part and keep the others.
 */
#include "catalog/UnitId.h"

#include "base/Strings.h"

namespace torvane::catalog {
namespace {

/// Cuts `marker` and what follows it off the end of `id`, and returns what followed.
std::optional<std::string_view> cutSuffix(std::string_view& id, std::string_view marker) {
    const size_t place = id.find(marker);
    if (place == std::string_view::npos) {
        return {};
    }
    const std::string_view value = id.substr(place + marker.size());
    id = id.substr(0, place);
    return value;
}

} // namespace

UnitId UnitId::parse(std::string_view id) {
    std::string_view name = id;
    // Suffixes are cut from the last to the first, because a cut takes everything up to the end.
    // For "monsterS4_level20_soul3", cutting the level first would yield "20_soul3" instead of
    // "20".
    const auto decoration = cutSuffix(name, "_decorate");
    const auto soul = cutSuffix(name, "_soul");
    const auto level = cutSuffix(name, "_level");
    UnitId parsed{.name = std::string(name),
                  .level = parseInt(level.value_or("")),
                  .soulLevel = parseInt(soul.value_or("")),
                  .decoration = std::string(decoration.value_or(""))};
    // A marker without a readable number voids the whole split, even if the other suffixes were
    // good.
    if ((level && !parsed.level) || (soul && !parsed.soulLevel)) {
        return {.name = std::string(id)};
    }
    return parsed;
}

std::string UnitId::text() const {
    std::string text = name;
    if (level) {
        text += "_level" + std::to_string(*level);
    }
    if (soulLevel) {
        text += "_soul" + std::to_string(*soulLevel);
    }
    return decoration.empty() ? text : text + "_decorate" + decoration;
}

std::string raiseLevel(std::string_view id, int levels) {
    UnitId unit = UnitId::parse(id);
    if (unit.level) {
        *unit.level += levels;
    }
    return unit.text();
}

int unitNumber(std::string_view name) {
    constexpr std::string_view digits = "0123456789";
    const size_t first = name.find_first_of(digits);
    if (first == std::string_view::npos) {
        return 0;
    }
    name.remove_prefix(first);
    // When the digits run to the end of the name, the search gives `npos` and `substr` takes the
    // rest.
    return parseInt(name.substr(0, name.find_first_not_of(digits))).value_or(0);
}

std::string soldierName(int type) {
    return "soldier" + std::to_string(type);
}

std::string heroName(int heroType) {
    return "hero" + std::to_string(heroType);
}

bool isEliteVariant(std::string_view name) {
    return name.starts_with("monster") && unitNumber(name) >= 100;
}

std::string baseMonsterName(std::string_view name) {
    return isEliteVariant(name) ? "monster" + std::to_string(unitNumber(name) % 100) : std::string(name);
}

bool countsAsBoss(std::string_view name) {
    // The siege engines are compared whole, so neither "monster128" nor "monster28_level3" counts.
    // Pass a name without suffixes.
    return name.starts_with("boss") || name == "monster28" || name == "monster29";
}

} // namespace torvane::catalog
