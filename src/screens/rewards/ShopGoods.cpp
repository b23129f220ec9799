/*
 * Turns a shop entry from the server into what the shop shows and charges. The entry's type
 * decides which catalogue list is asked, and its detail string holds the numbers that identify the
 * goods. Goods that the list does not know, and types without a case, give nothing.
 */
#include "screens/rewards/ShopGoods.h"

#include "base/Strings.h"
#include "catalog/Catalog.h"
#include "catalog/UnitId.h"
#include "protocol/Progress.h"
#include "protocol/Shop.h"

namespace torvane {

namespace {

template <class Unit>
std::optional<ShopGoods> soulsOf(const std::string& name, const std::optional<Unit>& unit, int count) {
    if (!unit) {
        return std::nullopt;
    }
    return ShopGoods{.subject = name, .soulGem = count, .price = unit->soulPrice * count};
}

std::optional<ShopGoods> equipmentOf(const std::optional<catalog::ItemRecord>& item, int count, ShopKind shop) {
    if (!item) {
        return std::nullopt;
    }
    // The arena's shop prices a whole piece by its souls: at 10 a soul and a first soul count of
    // 20 it costs 200. The treasure shop uses the piece's own price. In either shop 5 souls would
    // cost 50.
    const int wholePrice = shop == ShopKind::Pvp ? item->soulPrice * item->soul.front() : item->eqprice;
    return ShopGoods{item->id.text(), item->id, count, count == 0 ? wholePrice : item->soulPrice * count};
}

} // namespace

std::optional<ShopGoods> goodsOf(const protocol::ShopEntry& entry, ShopKind shop, const catalog::Catalog& catalog,
                                 const protocol::Progress& progress) {
    const std::vector<std::string> detail = split(entry.itemDetail, '_');
    // A part that is missing or not a number counts as 0, so a short detail string still gives an
    // id to look up.
    const auto number = [&](size_t index) { return index < detail.size() ? parseInt(detail[index]).value_or(0) : 0; };
    switch (entry.itemType) {
    case protocol::ShopItemType::HeroSouls: {
        const std::string hero = catalog::heroName(number(0));
        return soulsOf(hero, catalog.heroList.getHeroAllInfo(progress, hero), entry.soulGem);
    }
    case protocol::ShopItemType::SoldierSouls: {
        const std::string soldier = catalog::soldierName(number(0));
        return soulsOf(soldier, catalog.soldierList.getSoldierInfo(progress, soldier), entry.soulGem);
    }
    case protocol::ShopItemType::Equipment:
        return equipmentOf(catalog.itemList.getItemInfo(progress, {number(0), number(1), number(2)}), entry.soulGem,
                           shop);
    }
    return std::nullopt;
}

} // namespace torvane
