#pragma once

#include <memory>

#include "client/Request.h"
#include "engine/Signal.h"
#include "protocol/Purchase.h"
#include "services/InAppPurchases.h"
#include "services/LocalStore.h"

namespace torvane {

class App;

/// A purchase from end to end: the order on the game server, the payment in the build's store, and the request that
/// has the order credited. It lives as long as the game, because a store may confirm long after its screen has gone.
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
    bool canComplete(const protocol::PurchaseOrder& order) const;
    void complete(const protocol::PurchaseOrder& order);

    App& app_;
    std::unique_ptr<Store> store_;
    LocalVerifier verifier_;
    InAppPurchases iap_;
    std::string lastProductId_;
};

} // namespace torvane
