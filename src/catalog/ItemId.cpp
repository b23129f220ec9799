/*
 * Translates between equipment ids as text and their three numbers. Two word tables, for class and
 * slot, serve both directions: a word's place, counted from 1, is its number. Parsing searches the
 * text for these words, and writing looks them up again.
 */
#include "catalog/ItemId.h"

#include <fmt/format.h>

#include <array>
#include <span>

#include "base/Strings.h"
#include "catalog/UnitId.h"

namespace torvane::catalog {
namespace {

constexpr std::array<std::string_view, 4> classPrefixes{"zs", "yx", "qs", "fs"};
constexpr std::array<std::string_view, equipmentTypeCount> slotWords{"wuqi", "toukui", "yifu"};

// Numbers outside the table give an empty view, which text() tests to leave out the class prefix.
std::string_view wordOf(std::span<const std::string_view> words, int number) {
    return number >= 1 && number <= std::ssize(words) ? words[number - 1] : std::string_view();
}

/// The number, from 1, of the first word that stands in the id before an underscore.
std::optional<int> numberIn(std::string_view id, std::span<const std::string_view> words) {
    // The word may stand anywhere in the id, and the first in table order wins.
    for (int index = 0; index < std::ssize(words); ++index) {
        if (contains(id, fmt::format("{}_", words[index]))) {
            return index + 1;
        }
    }
    return {};
}

} // namespace

std::optional<ItemId> ItemId::parse(std::string_view id) {
    const auto equipmentType = numberIn(id, slotWords);
    const int quality = unitNumber(id);
    // The slot is required, the class is not.
    if (!equipmentType || quality > maxQuality) {
        return {};
    }
    return ItemId{numberIn(id, classPrefixes).value_or(1), *equipmentType, quality};
}

std::string ItemId::key() const {
    // The fixed zero before the quality gives two digits, since qualities end at 6.
    return fmt::format("{}_0{}", slotWord(equipmentType), quality);
}

std::string ItemId::text() const {
    const std::string_view prefix = classPrefix(heroType);
    return prefix.empty() ? key() : fmt::format("{}_{}", prefix, key());
}

std::string ItemId::soulId() const {
    return soulIdOf(text());
}

std::string_view classPrefix(int heroType) {
    return wordOf(classPrefixes, heroType);
}

std::string_view slotWord(int equipmentType) {
    return wordOf(slotWords, equipmentType);
}

std::string getEquipmentName(int heroType, int equipmentType, int quality) {
    return ItemId{heroType, equipmentType, quality}.text();
}

std::string soulIdOf(std::string_view name) {
    return fmt::format("{}_soul", name);
}

} // namespace torvane::catalog
