#pragma once

#include "client/ApiModule.h"
#include "protocol/Event.h"
#include "protocol/Mail.h"
#include "protocol/Purchase.h"
#include "protocol/Task.h"

namespace torvane {

class ServerTaskApiUtil : public ApiModule {
public:
    explicit ServerTaskApiUtil(ServerLink& link) : ApiModule(link, "task") {}

    Request<protocol::TaskLists> getUserTask() const;

    /// Fills in the player's ids. The reply replaces the general record and the two task counts.
    Request<protocol::TaskClaimReply> gainTask(protocol::TaskClaim claim) const;
};

class ServerMessageApiUtil : public ApiModule {
public:
    explicit ServerMessageApiUtil(ServerLink& link) : ApiModule(link, "message") {}

    Request<protocol::MailList> getAllMessage() const;

    /// Marks a mail as read and claims its reward.
    Request<protocol::General> updatedMessage(protocol::Id mailId) const;
};

class ServerEventApiUtil : public ApiModule {
public:
    explicit ServerEventApiUtil(ServerLink& link) : ApiModule(link, "event") {}

    Request<protocol::EventList> getAllEvent() const;

    /// A code that the game server accepts is then stored with the login server.
    Request<protocol::Nothing> checkInvite(const std::string& inviteCode) const;
};

/// The lucky draw.
class ServerAwardShopApiUtil : public ApiModule {
public:
    explicit ServerAwardShopApiUtil(ServerLink& link) : ApiModule(link, "awardshop") {}

    Request<protocol::DrawState> getAwardShop() const;

    /// The server draws once for each `requestId`; see requestUUID().
    Request<protocol::DrawReply> updateAwardShop(protocol::DrawType type, bool isFree,
                                                 const std::string& requestId) const;
};

/// The treasure shop or the PvP-coin shop. Every reply replaces that shop's stock in the mirror.
class ServerTreasureShopApiUtil : public ApiModule {
public:
    using StockMember = std::optional<protocol::ShopStock> ServerData::*;

    ServerTreasureShopApiUtil(ServerLink& link, std::string_view area, StockMember stock)
        : ApiModule(link, area), stock_(stock) {}

    /// The mirror's record of this shop.
    std::optional<protocol::ShopStock>& stock() const { return mirror().*stock_; }

    Request<protocol::ShopStock> getTreasureShop() const;

    /// The server sells once for each `requestId`; see requestUUID().
    Request<protocol::ShopStock> updateTreasureShop(const protocol::ShopPurchase& purchase,
                                                    const std::string& requestId) const;

    /// Sends the mirror's stock and gets a new one.
    Request<protocol::ShopStock> refreshTreasureShop() const;

private:
    StockMember stock_;
};

class ServerPurchaseApiUtil : public ApiModule {
public:
    explicit ServerPurchaseApiUtil(ServerLink& link) : ApiModule(link, "purchase") {}

    /// Opens an order for a product of the store, whose id becomes the mirror's `orderId`.
    Request<protocol::PurchaseOrder> prepare(const std::string& productId, const std::string& priceText) const;
};

} // namespace torvane
