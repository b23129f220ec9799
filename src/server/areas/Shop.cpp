#include <fmt/format.h>

#include <algorithm>

#include "server/Gifts.h"
#include "server/Roster.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr size_t shelfSize = 6;

/// A pool of very few things may fill a shelf with repeats rather than be rolled for ever.
constexpr int mostRolls = 60;

/// The two shops differ only in their pool, which bears the area's name, and in the stock that they keep.
struct Shop {
    std::string area;
    ShopStock Player::*stock;
};

ShopEntry toEntry(const Gift& gift) {
    const RewardItem item = toRewardItem(gift);
    ShopEntry entry{.soulGem = item.soulCount};
    if (item.equipmentType != 0) {
        entry.itemType = ShopItemType::Equipment;
        entry.itemDetail = fmt::format("{}_{}_{}", item.herotype, item.equipmentType, item.equiomentQuality);
    } else {
        entry.itemType = item.herotype != 0 ? ShopItemType::HeroSouls : ShopItemType::SoldierSouls;
        entry.itemDetail = std::to_string(item.herotype + item.soldierType);
    }
    return entry;
}

bool isSameThing(const ShopEntry& one, const ShopEntry& other) {
    return one.itemType == other.itemType && one.itemDetail == other.itemDetail;
}

ShopStock restock(const Shop& shop, int64_t refreshTime, Visit& visit) {
    ShopStock stock{.refreshTime = refreshTime};
    std::vector<ShopEntry>& shelf = stock.treasureItems;
    for (int rolls = 0; shelf.size() < shelfSize; ++rolls) {
        const ShopEntry entry = toEntry(visit.tables.roll(shop.area, visit.realm.random));
        if (rolls >= mostRolls ||
            std::ranges::none_of(shelf, [&](const auto& other) { return isSameThing(entry, other); })) {
            shelf.push_back(entry);
        }
    }
    return visit.player.*shop.stock = stock;
}

ShopStock getStock(const Shop& shop, Visit& visit) {
    const ShopStock& stock = visit.player.*shop.stock;
    if (stock.refreshTime > visit.now.seconds) {
        return stock;
    }
    const int nextHour = *std::ranges::upper_bound(catalog::shopRefreshHours, visit.now.date.hour);
    return restock(shop, visit.now.secondsAtHour(nextHour), visit);
}

/// The client asks again every second until it gets its own `refreshTime` back.
ShopStock refresh(const Shop& shop, Visit& visit) {
    const int64_t refreshTime = visit.request.body<ShopStock>().refreshTime;
    requireWithin(refreshTime, 1, visit.now.seconds + 2 * secondsPerDay);
    return restock(shop, refreshTime, visit);
}

/// The client has paid by now, and sends the records with the goods in them.
ShopStock buy(const Shop& shop, Visit& visit) {
    const auto purchase = visit.request.body<ShopPurchase>();
    ShopStock& stock = visit.player.*shop.stock;
    require(purchase.treasureItems.size() == stock.treasureItems.size());
    for (size_t slot = 0; slot < stock.treasureItems.size(); ++slot) {
        ShopEntry& entry = stock.treasureItems[slot];
        const ShopEntry& sent = purchase.treasureItems[slot];
        if (sent.status == ShopEntry::sold && entry.status != ShopEntry::sold && isSameThing(entry, sent)) {
            entry.status = ShopEntry::sold;
            visit.player.record(Deed::ShopPurchase);
        }
    }
    storeChanged(visit.player, purchase.updatedHero, purchase.updatedSoldier, purchase.equipmentList);
    return stock;
}

} // namespace

void addShopRoutes(Router& router) {
    for (const Shop& shop : {Shop{"treasureshop", &Player::shop}, Shop{"pvptreasureshop", &Player::pvpShop}}) {
        router.get(shop.area, [shop](Visit& visit) { return getStock(shop, visit); });
        router.post(
            shop.area, [shop](Visit& visit) { return buy(shop, visit); }, uuidOf);
        router.post(shop.area + "/refresh", [shop](Visit& visit) { return refresh(shop, visit); });
    }
}

} // namespace torvane::server
