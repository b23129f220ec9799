#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "catalog/ItemId.h"

namespace torvane::protocol {
struct Progress;
}

namespace torvane::catalog {

/// One number for each of a hero's skill slots.
using SkillLevels = std::array<int, 4>;

/// The gems that bring a piece to star level 1 (composing it), 2 and so on.
using SoulList = std::array<int, maxStarLevel>;

/// A piece as the table has it, at upgrade level 1 and star level 1.
struct ItemEntry {
    ItemId id;
    std::string name;     ///< A language key.
    std::string describe; ///< A language key.
    std::string icon;
    double atk = 0;
    double hp = 0;
    double levelAtk = 0;
    double levelHp = 0;
    double stepAtk = 0;
    double stepHp = 0;
    SkillLevels skillEX{};
    double weight = 1; ///< The factor of its upgrade price.
    int price = 0;
    int soulPrice = 0;
    SoulList soul{};
};

/// A piece at a star level and an upgrade level.
struct ItemRecord {
    ItemId id;
    std::string name;
    std::string describe;
    std::string icon;
    int level = 1;       ///< The star level.
    int normalLevel = 1; ///< The upgrade level.
    int soulNum = 0;     ///< Its gems that the player holds.
    bool inBag = false;
    SoulList soul{};
    int atk = 0;
    int hp = 0;
    SkillLevels skillEX{};
    int price = 0;   ///< Coins for the next upgrade level.
    int eqprice = 0; ///< The shop price of the whole piece.
    int soulPrice = 0;
};

/// The weapons, helmets and armour of the four heroes.
class ItemCatalog {
public:
    explicit ItemCatalog(const std::filesystem::path& file);

    /// Every entry, the empty slots included.
    const std::vector<ItemEntry>& all() const { return entries_; }
    const ItemEntry* getInitInfo(ItemId id) const;

    /// The piece at these levels. One that is left out is that of the player's own piece, or 1 without a grid.
    std::optional<ItemRecord> getItemInfo(const protocol::Progress& progress, ItemId id,
                                          std::optional<int> starLevel = {},
                                          std::optional<int> upgradeLevel = {}) const;

private:
    std::vector<ItemEntry> entries_;
};

} // namespace torvane::catalog
