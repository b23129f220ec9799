/*
 * Runs the prize draws, single or ten at once, free or not. A request passes through `draw`, which
 * uses up a free draw if one is claimed, has `rollPrizes` choose the gifts and credits them one by
 * one through `award`. The times and the count in the player's `DrawState` decide when a draw is
 * free, and `hasFreeDraw` applies the same tests for the menu.
 */
#include <algorithm>

#include "catalog/GameData.h"
#include "catalog/Inventory.h"
#include "server/Gifts.h"
#include "server/News.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr int drawsOfTen = 10;

/// The client's copy of the clock is right to a second or two.
constexpr int graceSeconds = 5;

// Times are stored in milliseconds and intervals in seconds. A last draw at 1000000 ms with an
// interval of 600 is due from second 1595, five seconds of grace before 1600.
bool isDue(int64_t lastMs, int intervalSeconds, const Moment& now) {
    return now.seconds + graceSeconds >= lastMs / 1000 + intervalSeconds;
}

bool hasFreeCoinDraw(const DrawState& state, const Moment& now) {
    return state.coinCount > 0 && isDue(state.coinTime, catalog::freeCoinDrawInterval, now);
}

bool hasFreeDiamondDraw(const DrawState& state, const Moment& now) {
    return isDue(state.diamondTime, catalog::freeDiamondDrawInterval, now);
}

void useFreeDraw(DrawState& state, DrawType type, const Moment& now) {
    if (type == DrawType::CoinOnce) {
        require(hasFreeCoinDraw(state, now), reason::notReady);
        state.coinTime = now.ms;
        --state.coinCount;
    } else {
        // Draws of ten end up here too and are refused, as only single draws can be free.
        require(type == DrawType::DiamondOnce && hasFreeDiamondDraw(state, now), reason::notReady);
        state.diamondTime = now.ms;
    }
}

std::vector<Gift> rollPrizes(DrawType type, bool isFirstDiamondDraw, Visit& visit) {
    // The tutorial goes on to equip this very piece.
    if (isFirstDiamondDraw) {
        return {visit.tables.prizes.firstDiamondDraw};
    }
    Random& random = visit.realm.random;
    // Relies on the order of `DrawType`, with the coin draws before the diamond draws.
    const std::string pool = type <= DrawType::CoinTen ? "coinDraw" : "diamondDraw";
    if (type == DrawType::CoinOnce || type == DrawType::DiamondOnce) {
        return {visit.tables.roll(pool, random)};
    }
    // One prize comes from the guarantee pool and nine from the ordinary one. Without the shuffle
    // below, the guaranteed prize would always come first.
    std::vector<Gift> prizes{visit.tables.roll(pool + "Guarantee", random)};
    while (prizes.size() < drawsOfTen) {
        prizes.push_back(visit.tables.roll(pool, random));
    }
    random.shuffle(prizes);
    return prizes;
}

/// Credits a prize and says what it came to: a piece that the player has already is shown as its gems.
RewardItem award(const Gift& prize, Visit& visit) {
    RewardItem item = toRewardItem(prize);
    // The bag must be checked before `give`, or the piece just won could pass for one owned
    // already.
    const EquipmentPiece* piece =
        visit.player.equipment.piece(item.herotype, item.equipmentType, item.equiomentQuality);
    if (piece && piece->inBag && item.soulCount == 0) {
        item.soulCount = catalog::itemToSoulgem;
    }
    give(visit.player, prize, visit.tables);
    return item;
}

/// A draw that is not free has been paid for by now, or earned with a video.
DrawReply draw(Visit& visit) {
    Player& player = visit.player;
    const auto type = static_cast<DrawType>(visit.request.number("type"));
    require(type >= DrawType::CoinOnce && type <= DrawType::DiamondTen);
    const bool isFree = visit.request.flag("free");
    // Must be read before `useFreeDraw`, which sets `diamondTime` and would hide that this is the
    // first.
    const bool isFirstDiamondDraw = type == DrawType::DiamondOnce && isFree && player.draws.diamondTime == 0;
    if (isFree) {
        useFreeDraw(player.draws, type, visit.now);
    }
    std::vector<RewardItem> items;
    for (const Gift& prize : rollPrizes(type, isFirstDiamondDraw, visit)) {
        // Crediting prize by prize lets a second copy of a piece within the same ten be judged
        // against a bag that the first has already reached.
        items.push_back(award(prize, visit));
        player.record(Deed::Draw);
    }
    DrawReply reply{player.belongings(), items, player.draws};
    // Soul prizes and pieces turned into gems rank as 0, so a whole piece of any higher quality
    // wins. The test below is still needed for a draw without one.
    const RewardItem best = std::ranges::max(
        items, {}, [](const RewardItem& item) { return item.soulCount == 0 ? item.equiomentQuality : 0; });
    if (type == DrawType::DiamondTen && best.equipmentType != 0 && best.soulCount == 0) {
        reply.newAnnouncement = drawNews(player, best);
        visit.realm.publish(player, *reply.newAnnouncement);
    }
    return reply;
}

} // namespace

bool hasFreeDraw(const Visit& visit) {
    return hasFreeCoinDraw(visit.player.draws, visit.now) || hasFreeDiamondDraw(visit.player.draws, visit.now);
}

void addDrawRoutes(Router& router) {
    router.get("awardshop", [](Visit& visit) { return visit.player.draws; });
    router.post("awardshop", draw, uuidOf);
}

} // namespace torvane::server
