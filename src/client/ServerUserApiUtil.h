#pragma once

#include "client/ApiModule.h"
#include "protocol/Purchase.h"

namespace torvane {

/// The "users" area: the full load, the general record, sign-ins, red dots and purchases.
class ServerUserApiUtil : public ApiModule {
public:
    /// The `type` of updateAccountCount().
    static constexpr int mineAttack = 5;

    explicit ServerUserApiUtil(ServerLink& link) : ApiModule(link, "users") {}

    /// Leaves the mirror's sign-in calendar as it is.
    Request<protocol::FullLoad> getServerData() const;
    Request<protocol::General> getAccountGeneral() const;

    /// Fills in the player's ids.
    Request<protocol::General> updateAccountGeneral(protocol::GeneralChange change) const;

    /// Sends the mirror's whole general record.
    Request<protocol::General> updateAccountGeneral() const;

    /// Also appends the reply's announcements to the marquee's queue. Silent.
    Request<protocol::TipsData> getRedData() const;

    /// Asks whether the player has `cost` action points, and takes `toRemove` of them. If not, the screen offers to buy
    /// some, and `buy` runs when the player accepts. It retries.
    Request<protocol::ActionCheck> checkAction(int cost, int toRemove,
                                               std::function<void(const protocol::PurchaseOffer&)> buy) const;

    Request<protocol::SignMonth> getSignData() const;
    Request<protocol::ProgressUpdate> signDialy() const;
    Request<protocol::ProgressUpdate> signSeven() const;
    Request<protocol::General> updateAccountCount(int type) const;
    Request<protocol::ProgressUpdate> redeemUpdate(const protocol::Redemption& gift) const;

    /// Credits what the offer wall paid; `soul` is empty when it paid none.
    Request<protocol::ProgressUpdate> otherPurchase(int diamonds, const std::string& soul, int amount) const;

    /// Has a paid order credited. While the store is still checking it, this fails with `errors::waitingForStore`.
    Request<protocol::ProgressUpdate> purchase(const protocol::PurchaseOrder& order) const;
    Request<protocol::ProgressUpdate> openLuckyBag(int vipLevel) const;

    /// Marks the guide "elite" or "s1" as due (1) or done (0).
    Request<protocol::General> openguide(std::string_view key, int value) const;
};

} // namespace torvane
