#pragma once

#include <memory>

#include "client/Request.h"
#include "engine/Signal.h"
#include "protocol/Progress.h"
#include "protocol/Purchase.h"
#include "screens/store/SavedList.h"
#include "services/InAppPurchases.h"
#include "services/LocalStore.h"

namespace torvane {

class App;

/// A purchase from end to end: the order on the game server, the payment in the build's store, and the request that
/// has the order credited. It lives as long as the game, because a store may confirm long after its screen has gone.
/// An order is kept on disk from before the store is asked, so that a payment that the store hands over after a
/// restart still finds it; a paid order stays there until the server has answered for it, and is sent again after the
/// next login.
class Checkout final : public Owner {
public:
    explicit Checkout(App& app);

    /// A purchase's general record has reached the mirror while the VIP screen is shown.
    Signal<> onCredited;

    std::span<const catalog::Product> products() const { return iap_.currentProducts; }

    /// The store is asked only if the screen still lives when the order is ready.
    void buy(Requester screen, int productIndex);

    /// Logs how a request to credit a purchase ended: with no error code at all when it was credited.
    void logOutcome(std::optional<std::string_view> errorCode) const;

    /// The outcomes are logged under the last product bought on a visit to the VIP screen.
    void beginVisit() { lastProductId_.clear(); }

private:
    struct OpenOrder {
        protocol::PurchaseOrder order;
        /// Names the login under which it was last sent: an empty text for an earlier run of the game.
        std::optional<std::string> sentWithToken;
    };

    void keepPrepared(const protocol::PurchaseOrder& order);
    void accept(protocol::PurchaseOrder order, const Transaction& transaction);
    void claim(const Transaction& transaction);
    bool isDue(const OpenOrder& open) const;
    void sendNext();
    void complete(const protocol::PurchaseOrder& order);
    void resume(const protocol::PurchaseOrder& order);
    void send(const protocol::PurchaseOrder& order, Request<protocol::ProgressUpdate> request,
              std::function<void()> onSuccess);
    void forget(const protocol::PurchaseOrder& order);
    void announceArrival() const;

    App& app_;
    std::unique_ptr<Store> store_;
    LocalVerifier verifier_;
    InAppPurchases iap_;
    std::string lastProductId_;
    /// Filled in all but the store's confirmation, the newest last.
    SavedList<protocol::PurchaseOrder> preparedOrders_;
    SavedList<protocol::PurchaseOrder> paidOrders_;
    std::vector<OpenOrder> queue_;
};

} // namespace torvane
