#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane::catalog {

/// The numbers of the equipment slots, as the server has them.
inline constexpr int weaponType = 1;
inline constexpr int helmetType = 2;
inline constexpr int armourType = 3;
inline constexpr int equipmentTypeCount = 3;
inline constexpr int maxQuality = 6;
inline constexpr int maxStarLevel = 10;

/// One kind of equipment piece. Quality 0 is the empty slot.
struct ItemId {
    int heroType = 1;
    int equipmentType = weaponType;
    int quality = 0;

    /// Reads "qs_yifu_05" or "qs_yifu_05_soul". Without a class prefix the piece is hero 1's.
    static std::optional<ItemId> parse(std::string_view id);

    std::string key() const;    ///< "yifu_05"
    std::string text() const;   ///< "qs_yifu_05": the icon's frame and the key of the piece's name.
    std::string soulId() const; ///< "qs_yifu_05_soul"
    bool operator==(const ItemId&) const = default;
};

/// "zs", "yx", "qs" or "fs"; empty for an unknown hero.
std::string_view classPrefix(int heroType);

/// "wuqi", "toukui" or "yifu"; empty for an unknown slot.
std::string_view slotWord(int equipmentType);

/// The item id, without the parts whose numbers are unknown.
std::string getEquipmentName(int heroType, int equipmentType, int quality);

/// "hero2_soul" for "hero2": the name of the soul gems of a hero, a soldier or a piece.
std::string soulIdOf(std::string_view name);

} // namespace torvane::catalog
