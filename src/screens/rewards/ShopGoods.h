#pragma once

#include <optional>
#include <string>

#include "catalog/ItemId.h"

namespace torvane {

namespace catalog {
struct Catalog;
}
namespace protocol {
struct Progress;
struct ShopEntry;
} // namespace protocol

/// The treasure shop takes diamonds, the arena's shop PvP coins.
enum class ShopKind { Treasure, Pvp };

/// What one slot of a shop sells, and for how much.
struct ShopGoods {
    /// The hero, soldier or piece: "hero2", "soldier7", "zs_wuqi_03".
    std::string subject;
    std::optional<catalog::ItemId> piece;
    /// 0 for a whole piece.
    int soulGem = 0;
    int price = 0;

    bool isWholePiece() const { return piece && soulGem == 0; }
    /// The frame of the icon, and the language key of the name and the description.
    std::string imageName() const { return isWholePiece() ? subject : catalog::soulIdOf(subject); }
};

/// Nothing for goods that the catalogue lacks.
std::optional<ShopGoods> goodsOf(const protocol::ShopEntry& entry, ShopKind shop, const catalog::Catalog& catalog,
                                 const protocol::Progress& progress);

} // namespace torvane
