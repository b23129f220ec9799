#pragma once

#include <memory>

#include "client/Request.h"
#include "engine/Signal.h"
#include "protocol/Progress.h"
#include "protocol/Purchase.h"
#include "services/InAppPurchases.h"
#include "services/LocalStore.h"
#include "services/SavedList.h"

namespace torvane {

class App;

/// A purchase from end to end: the order on the game server, the payment in the build's store, and the request that
/// has the order credited. It lives as long as the game, because a store may confirm long after its screen has gone.
/// Each payment carries its order, and stays with the store layer until the server has answered for it; it is sent
/// only while the account and realm that paid are logged in.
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
        Transaction payment;
        protocol::PurchaseOrder order;
        /// Names the login under which it was last sent: an empty text for an earlier run of the game.
        std::optional<std::string> sentWithToken;
    };

    void claim(const Transaction& transaction);
    bool isDue(const OpenOrder& open) const;
    void sendNext();
    void complete(const OpenOrder& open);
    void resume(const OpenOrder& open);
    void send(const OpenOrder& open, Request<protocol::ProgressUpdate> request, std::function<void()> onSuccess);
    void credited(const Transaction& payment);
    void forget(const Transaction& payment);
    /// A credit's records have reached the mirror away from the VIP screen.
    void arrived();
    void announceWhenClear();

    App& app_;
    std::unique_ptr<Store> store_;
    LocalVerifier verifier_;
    InAppPurchases iap_;
    std::string lastProductId_;
    /// The payments that were kept when the game started, and may have been sent before it quit.
    std::vector<std::string> earlier_;
    /// The transactions that the server has credited lately, newest last.
    SavedList<std::string> credited_;
    std::vector<OpenOrder> queue_;
    bool hasArrival_ = false;
};

} // namespace torvane
