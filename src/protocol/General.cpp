/*
 * Pairs the player's main record and its partial updates with JSON keys, and answers questions
 * about castle levels and the price of the next purchase. The offers for action points and coins
 * share one price table and one way of showing what is left. `AccountGeneral` carries either a
 * whole `General` or a `GeneralChange` and tells them apart by a key that only the whole record
 * has.
 */
#include "protocol/General.h"

#include <algorithm>

namespace torvane::protocol {
namespace {

// `position` is the number of the next purchase, counted from 1, so `position - 1` have been made
// and the total is those plus `left`. For position 3 with 2 left, the price is 100 and the text
// "2/4".
PurchaseOffer offerAt(int position, int left) {
    return {purchasePrice(position), std::to_string(left) + "/" + std::to_string(left + position - 1)};
}

} // namespace

int purchasePrice(int position) {
    constexpr std::array prices{50, 80, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900};
    constexpr int laterPrice = 1000;
    // Position 1 costs 50 and position 12 costs 900. Anything outside the table, from 13 on or
    // below 1, costs `laterPrice`.
    return position >= 1 && position <= std::ssize(prices) ? prices[position - 1] : laterPrice;
}

void CastleEntry::fields(Fields& field) {
    field("type", type);
    field("level", level);
}

void VipBag::fields(Fields& field) {
    field("level", level);
    field("gain", gain);
}

void OpenGuides::fields(Fields& field) {
    field.sparse("elite", elite);
    field.sparse("s1", s1);
}

void General::fields(Fields& field) {
    field("playerId", playerId);
    field("id", id);
    field("groupId", groupId);
    field("name", name);
    field("profile", profile);
    field("level", level);
    field("experience", experience);
    field("upgrade", upgrade);
    field("coins", coins);
    field("diamonds", diamonds);
    field("pvpCoins", pvpCoins);
    field("actions", actions);
    field("maxAction", maxAction);
    field("apRecoverTimePoint", apRecoverTimePoint);
    field("buyActionsCount", buyActionsCount);
    field("buyActionstTotal", buyActionstTotal);
    field("buyCoinsCount", buyCoinsCount);
    field("buyCoinsTotal", buyCoinsTotal);
    field("isVip", isVip);
    field("buyDiamondCount", buyDiamondCount);
    field("firstPurchase", firstPurchase);
    field("monthCardCount", monthCardCount);
    field("bagList", bagList);
    field("castleBaseList", castleBaseList);
    field("soldierLimit", soldierLimit);
    field("pvpCount", pvpCount);
    field("buyPvpCount", buyPvpCount);
    field("towerCount", towerCount);
    field("bossCount", bossCount);
    field("towerNew", towerNew);
    field("bossNew", bossNew);
    field("sweepCount", sweepCount);
    field("resetEliteCount", resetEliteCount);
    // `signed` is a C++ keyword, so the member needs another name than the key.
    field("signed", signedToday);
    field("signDay", signDay);
    field("sevenDay", sevenDay);
    field("sevenSigned", sevenSigned);
    field("mineralsCoins", mineralsCoins);
    field("mineralsDiamond", mineralsDiamond);
    field("mineralCount", mineralCount);
    field("expeditionFight", expeditionFight);
    field("isHelp", isHelp);
    field("helpStep", helpStep);
    field("openGuideModel", openGuideModel);
    field("version", version);
}

// Must not gain a "level" key of its own, because `AccountGeneral::transfer` takes that key as the
// sign of a whole `General`.
void GeneralChange::fields(Fields& field) {
    field("groupId", groupId);
    field("playerId", playerId);
    field("coins", coins);
    field("diamonds", diamonds);
    field("pvpCoins", pvpCoins);
    field("actions", actions);
    field("pvpCount", pvpCount);
    field("towerCount", towerCount);
    field("bossCount", bossCount);
    field("buyActionsCount", buyActionsCount);
    field("buyActionstTotal", buyActionstTotal);
    field("buyCoinsCount", buyCoinsCount);
    field("buyCoinsTotal", buyCoinsTotal);
    field("profile", profile);
    field("name", name);
    field("soldierLimit", soldierLimit);
    field("castleBaseList", castleBaseList);
    field("isHelp", isHelp);
    field("helpStep", helpStep);
    field("apRecoverTimePoint", apRecoverTimePoint);
    field.sparse("resetMineral", resetMineral);
    field("purchase", purchase);
}

void ActionCheck::fields(Fields& field) {
    field.sparse("actionCode", actionCode);
    field("general", general);
}

// A castle part without an entry counts as level 1. If a type is listed twice, the first entry
// decides.
int General::castleLevel(int type) const {
    const auto entry = std::ranges::find(castleBaseList, type, &CastleEntry::type);
    return entry == castleBaseList.end() ? 1 : entry->level;
}

PurchaseOffer General::actionOffer() const {
    // Here `buyActionstTotal` serves as the number of the next purchase and `buyActionsCount` as
    // the purchases left. Swapping them would still compile but give a wrong price and text; the
    // coin offer follows the same order.
    return offerAt(buyActionstTotal, buyActionsCount);
}

PurchaseOffer General::coinOffer() const {
    return offerAt(buyCoinsTotal, buyCoinsCount);
}

void AccountGeneral::transfer(Wire& wire) {
    // When reading, the incoming keys decide which member is filled, and the other is left
    // untouched. When writing, `whole` goes out if it is set, even if `change` holds something
    // too.
    if (wire.isReading() ? wire.has("level") : whole.has_value()) {
        wire.transfer(whole);
    } else {
        wire.transfer(change);
    }
}

} // namespace torvane::protocol
