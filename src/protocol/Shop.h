#pragma once

#include "protocol/Progress.h"

namespace torvane::protocol {

enum class ShopItemType { HeroSouls = 1, SoldierSouls = 2, Equipment = 3 };

struct ShopEntry : Record {
    static constexpr int sold = 1;

    ShopItemType itemType = ShopItemType::HeroSouls;
    /// The hero's or soldier's number, or "<hero>_<equipment type>_<quality>".
    std::string itemDetail;
    /// For equipment, 0 means the whole piece.
    int soulGem = 0;
    int status = 0;

    void fields(Fields& field);
};

/// The six things on offer in the treasure shop or the PvP-coin shop.
struct ShopStock : Record {
    std::vector<ShopEntry> treasureItems;
    /// When the stock is due to be replaced, in seconds since 1970.
    int64_t refreshTime = 0;

    void fields(Fields& field);
};

/// The stock with the bought entry marked sold, and the records that the purchase changed.
struct ShopPurchase : ShopStock {
    std::optional<General> general;
    std::optional<EquipmentList> equipmentList;
    std::optional<SoldierTable> updatedSoldier;
    std::optional<HeroList> updatedHero;

    void fields(Fields& field);
};

} // namespace torvane::protocol
