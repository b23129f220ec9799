/*
 * Lists the names of the shop's records. A purchase runs the stock's list first, so one answer
 * carries both the shelves and whichever player records the purchase touched.
 */
#include "protocol/Shop.h"

namespace torvane::protocol {

void ShopEntry::fields(Fields& field) {
    field("itemType", itemType);
    field("itemDetail", itemDetail);
    field("soulGem", soulGem);
    field("status", status);
}

void ShopStock::fields(Fields& field) {
    field("treasureItems", treasureItems);
    field("refreshTime", refreshTime);
}

void ShopPurchase::fields(Fields& field) {
    ShopStock::fields(field);
    field("general", general);
    field("equipmentList", equipmentList);
    field("updatedSoldier", updatedSoldier);
    field("updatedHero", updatedHero);
}

} // namespace torvane::protocol
