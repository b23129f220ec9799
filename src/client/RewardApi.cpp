/*
 * Builds the requests for tasks, mail, events, the lucky draw, the shops and purchase orders.
 * Address and body are fixed when a method is called, so whatever is taken from the mirror is sent
 * as it stood then. Draws and shop purchases carry an id from the caller, by which the server
 * knows a repeated request. Where a reply changes the game's state, a store function puts it into
 * ServerData before the caller's callback runs.
 */
#include "client/RewardApi.h"

#include "client/ServerAccountApiUtil.h"

namespace torvane {

using namespace protocol;

Request<TaskLists> ServerTaskApiUtil::getUserTask() const {
    return asking<TaskLists>(get({}, {{"groupid", groupId()}}));
}

Request<TaskClaimReply> ServerTaskApiUtil::gainTask(TaskClaim claim) const {
    // `claim` is the method's own copy, so the ids that are filled in do not show up in the
    // caller's object.
    return storing<TaskClaimReply>(post({}, {}, toText(withIds(std::move(claim)))),
                                   [](ServerData& data, const TaskClaimReply& reply) {
                                       data.store(reply.general);
                                       data.tipsdata.dayCount = reply.dayCount;
                                       data.tipsdata.mainCount = reply.mainCount;
                                   });
}

Request<MailList> ServerMessageApiUtil::getAllMessage() const {
    return asking<MailList>(get({}, {{"groupid", groupId()}}));
}

Request<General> ServerMessageApiUtil::updatedMessage(Id mailId) const {
    return storing<General>(post({}, {{"groupid", groupId()}, {"id", mailId}}));
}

Request<EventList> ServerEventApiUtil::getAllEvent() const {
    return asking<EventList>(get({}, {{"groupid", groupId()}}));
}

Request<Nothing> ServerEventApiUtil::checkInvite(const std::string& inviteCode) const {
    Exchange exchange = post({"checkinvite"}, {{"groupid", groupId()}, {"invite", inviteCode}});
    // The second request is made here, before the first is sent, so it carries the user id and
    // credentials of this moment. The lambda holds the finished HttpRequest and not the temporary
    // ServerAccountApiUtil, which is gone after this statement. The content of the first reply is
    // ignored.
    exchange.followUp = [update = ServerAccountApiUtil(link()).updateInviteCode(inviteCode)](std::string_view) {
        return update;
    };
    return asking<Nothing>(std::move(exchange));
}

Request<DrawState> ServerAwardShopApiUtil::getAwardShop() const {
    return replacing<DrawState>(&ServerData::awardshop, get({}, {{"groupid", groupId()}}));
}

Request<DrawReply> ServerAwardShopApiUtil::updateAwardShop(DrawType type, bool isFree,
                                                           const std::string& requestId) const {
    // A retry repeats the same address and thus the same `uuid`, so it cannot cause a second draw.
    // Each new draw needs a new `requestId`.
    return storing<DrawReply>(
        post({}, {{"groupid", groupId()}, {"type", static_cast<int>(type)}, {"free", isFree}, {"uuid", requestId}}),
        [](ServerData& data, const DrawReply& reply) {
            data.store(reply);
            // A reply without `award` leaves the draw state in the mirror as it was.
            if (reply.award) {
                data.awardshop = reply.award;
            }
        });
}

Request<ShopStock> ServerTreasureShopApiUtil::getTreasureShop() const {
    // `stock_` points to the member of ServerData chosen in the constructor, which is how one
    // class serves two shops without mixing up their stocks.
    return replacing<ShopStock>(stock_, get({}, {{"groupid", groupId()}}));
}

Request<ShopStock> ServerTreasureShopApiUtil::updateTreasureShop(const ShopPurchase& purchase,
                                                                 const std::string& requestId) const {
    return replacing<ShopStock>(stock_, post({}, {{"groupid", groupId()}, {"uuid", requestId}}, toText(purchase)));
}

Request<ShopStock> ServerTreasureShopApiUtil::refreshTreasureShop() const {
    // When the mirror has no stock yet, a default ShopStock is sent in its place.
    return replacing<ShopStock>(stock_,
                                post({"refresh"}, {{"groupid", groupId()}}, toText(stock().value_or(ShopStock()))));
}

Request<PurchaseOrder> ServerPurchaseApiUtil::prepare(const std::string& productId,
                                                      const std::string& priceText) const {
    // The product's id also serves as the note, and the price goes out as the text that was passed
    // in, without being parsed.
    const PurchaseOrder order{.channel = link().channelCode,
                              .action = "buy diamond",
                              .productId = productId,
                              .note = productId,
                              .amount = priceText};
    return storing<PurchaseOrder>(post({"prepare"}, {}, toText(withIds(order))),
                                  [](ServerData& data, const PurchaseOrder& prepared) {
                                      // The check stands before the assignment because a store may
                                      // refuse a reply only while nothing has changed. After the
                                      // throw, `orderId` still has its former value.
                                      if (!prepared.id) {
                                          throw ProtocolError("the order has no id");
                                      }
                                      data.orderId = prepared.id;
                                  });
}

} // namespace torvane
