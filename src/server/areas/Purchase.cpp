#include "protocol/Purchase.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"
#include "catalog/ProductCatalog.h"
#include "server/Database.h"
#include "server/Gifts.h"
#include "server/News.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr size_t mostOpenOrders = 20;
constexpr size_t longestTransactionId = 128;

/// The most that one code, video or offer may give.
constexpr int mostRedeemedDiamonds = 100'000;
constexpr int mostRedeemedCoins = 10'000'000;

void takeVipBag(Player& player, int level, const Tables& tables) {
    VipBag& bag = player.general.bagList.at(level);
    if (!std::exchange(bag.gain, 1)) {
        give(player, tables.rewards.vipLevels.at(level).gift, tables);
    }
}

/// The new level's privileges hold at once, less what was used today.
void raiseVipLevel(Player& player, const Tables& tables) {
    General& general = player.general;
    const int level = ++general.isVip;
    const Privileges& before = tables.privileges(level - 1);
    const Privileges& after = tables.privileges(level);
    general.buyActionsCount += after.actionPurchases - before.actionPurchases;
    general.buyCoinsCount += after.coinPurchases - before.coinPurchases;
    general.buyPvpCount += after.arenaRefills - before.arenaRefills;
    general.mineralCount += catalog::dailyMineAttacks(level) - catalog::dailyMineAttacks(level - 1);
    general.resetEliteCount = after.eliteResets;
    takeVipBag(player, level, tables);
}

/// Gives the player what a pack brings. `isTold` says whether the realm hears of a new VIP level.
ProgressUpdate givePack(Visit& visit, const catalog::DiamondPack& pack, bool isTold) {
    Player& player = visit.player;
    General& general = player.general;
    const catalog::RewardCatalog& rewards = visit.tables.rewards;
    const int total = pack.diamonds + pack.extra;
    give(player, {.diamonds = total}, visit.tables);
    sendMail(player, {.messageType = MailType::PurchaseNotice, .messageContent = fmt::format("GET {} DIAMONDS", total)},
             visit.now);
    countForPurchaseEvent(visit, pack.diamonds);
    adjust(general.buyDiamondCount, pack.diamonds, reason::badRequest);
    const int levelBefore = general.isVip;
    while (general.isVip < catalog::maxVipLevel &&
           general.buyDiamondCount >= rewards.vipLevels.at(general.isVip + 1).threshold) {
        raiseVipLevel(player, visit.tables);
    }
    if (isTold && general.isVip > levelBefore) {
        visit.realm.publish(player, vipNews(player));
    }
    if (general.firstPurchase) {
        give(player, rewards.firstPurchase, visit.tables);
    }
    // The flag still stands in this answer: it is how the client knows to show the bonus.
    ProgressUpdate answer = player.belongings();
    general.firstPurchase = false;
    return answer;
}

/// Credits a pack, with the days of a monthly pass.
ProgressUpdate creditPurchase(Visit& visit, const catalog::DiamondPack& pack, int passDays) {
    return creditAtCheckpointToo(visit, [&pack, passDays](Visit& credited, bool isOwn) {
        credited.player.general.monthCardCount += passDays;
        return givePack(credited, pack, isOwn);
    });
}

/// An order that newer ones push out of the open ones is kept aside, so that a payment that waited for its player is
/// still credited.
PurchaseOrder prepareOrder(Visit& visit) {
    auto order = visit.request.body<PurchaseOrder>();
    Player& player = visit.player;
    // A product id ends in the product's number.
    const int number = parseInt(split(order.productId, '.').back()).value_or(0);
    requireWithin(number, 1, std::ssize(visit.tables.rewards.diamondPacks));
    order.id = ++player.lastId;
    player.orders.push_back({.id = *order.id, .product = number - 1});
    if (player.orders.size() > mostOpenOrders) {
        const OpenOrder& oldest = player.orders.front();
        visit.realm.database.execute("INSERT INTO pushed_out_orders VALUES (?, ?, ?, ?)", visit.realm.groupId,
                                     player.id(), oldest.id, oldest.product);
        player.orders.erase(player.orders.begin());
    }
    return order;
}

/// The product of an order pushed out of the open ones, which is kept no longer once it is credited.
std::optional<int> takePushedOutOrder(Visit& visit, Id id) {
    Database& database = visit.realm.database;
    std::optional<int> product;
    if (SQLite::Statement found =
            database.query("SELECT product FROM pushed_out_orders WHERE group_id = ? AND player = ? AND order_id = ?",
                           visit.realm.groupId, visit.player.id(), id);
        found.executeStep()) {
        product = found.getColumn(0).getInt();
    }
    database.execute("DELETE FROM pushed_out_orders WHERE group_id = ? AND player = ? AND order_id = ?",
                     visit.realm.groupId, visit.player.id(), id);
    return product;
}

/// The product of an order that the server issued and has not credited, which it takes off the orders to credit. The
/// body names the order and nothing more: an order that an earlier version credited, or pushed out of the open ones
/// before they were kept, is known to neither list and is refused.
int orderedProduct(Visit& visit, Id id) {
    Player& player = visit.player;
    if (const auto order = std::ranges::find(player.orders, id, &OpenOrder::id); order != player.orders.end()) {
        const int product = order->product;
        player.orders.erase(order);
        return product;
    }
    const std::optional<int> product = takePushedOutOrder(visit, id);
    require(product.has_value(), reason::noSuchOrder);
    return *product;
}

/// Credits what was ordered, whatever the body says now, and each payment once, whatever order it comes with. There is
/// no real store whose receipt could be checked.
ProgressUpdate completeOrder(Visit& visit) {
    const auto paid = visit.request.body<PurchaseOrder>();
    // Only the game's own client completes orders, and it names the payment.
    const std::string transaction = paid.transactionId.value_or("");
    require(!transaction.empty() && transaction.size() <= longestTransactionId);
    Database& database = visit.realm.database;
    require(!database.number("SELECT COUNT(*) FROM payments WHERE transaction_id = ?", transaction),
            reason::alreadyCredited);
    const int product = orderedProduct(visit, paid.id.value_or(0));
    database.execute("INSERT INTO payments VALUES (?, ?, ?, ?, ?)", transaction, visit.realm.groupId, visit.player.id(),
                     paid.id.value_or(0), visit.now.seconds);
    return creditPurchase(visit, visit.tables.rewards.diamondPacks.at(product),
                          product == catalog::monthlyPassIndex ? visit.tables.rules.monthlyPassDays : 0);
}

std::string orderId(const Request& request) {
    return std::to_string(request.body<PurchaseOrder>().id.value_or(0));
}

ProgressUpdate redeemPaidCode(Visit& visit) {
    const int diamonds = visit.request.number("diamonds");
    requireWithin(diamonds, 1, mostRedeemedDiamonds);
    const std::string soulId = visit.request.text("soul");
    const Gift soul = soulId.empty() ? Gift{} : soulGift(soulId, visit.request.number("amount"));
    return creditAtCheckpointToo(visit, [&soul, diamonds](Visit& credited, bool isOwn) {
        give(credited.player, soul, credited.tables);
        return givePack(credited, {.diamonds = diamonds}, isOwn);
    });
}

ProgressUpdate redeemFreeReward(Visit& visit) {
    const auto reward = visit.request.body<Redemption>();
    Gift gift = reward.type ? soulGift(*reward.type, reward.count.value_or(0)) : Gift{};
    gift.coins = reward.coins.value_or(0);
    gift.diamonds = reward.diamonds.value_or(0);
    requireWithin(gift.coins, 0, mostRedeemedCoins);
    requireWithin(gift.diamonds, 0, mostRedeemedDiamonds);
    return creditAtCheckpointToo(visit, [&gift](Visit& credited, bool) {
        give(credited.player, gift, credited.tables);
        return credited.player.belongings();
    });
}

ProgressUpdate openVipBag(Visit& visit) {
    const General& general = visit.player.general;
    const int level = visit.request.number("level");
    require(level >= 0 && level <= general.isVip, reason::notReady);
    require(!general.bagList.at(level).gain, reason::alreadyTaken);
    takeVipBag(visit.player, level, visit.tables);
    return visit.player.belongings();
}

} // namespace

void addPurchaseRoutes(Router& router) {
    router.post("purchase/prepare", prepareOrder);
    router.post("users/purchase", completeOrder, orderId);
    router.post("users/otherPurchase", redeemPaidCode);
    router.post("users/redeem", redeemFreeReward);
    router.post("users/openbags", openVipBag);
}

} // namespace torvane::server
