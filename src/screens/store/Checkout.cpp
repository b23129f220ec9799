#include "screens/store/Checkout.h"

#include "services/BridgeStores.h"
#include "services/Services.h"
#include "shell/GiftChain.h"
#include "shell/LoadingIndicator.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using protocol::PurchaseOrder;

constexpr double completionPollMs = 500;

/// A store hands a payment over again within a few starts; older ones need not be known.
constexpr size_t mostCreditedKept = 100;

std::unique_ptr<Store> storeOf(App& app) {
    if (app.re.isAmazon) {
        return std::make_unique<AmazonStore>(app.services.amazonCall);
    }
    if (app.re.isChina) {
        return std::make_unique<ChinaStore>(app.services.googleCall, app.api.link);
    }
    if (app.re.validIAP && !app.re.isSimulator) {
        return std::make_unique<LocalStore>(app.services.standIns);
    }
    return nullptr;
}

catalog::Store productListOf(const RuntimeEnvironment& re) {
    using enum catalog::Store;
    return re.isAmazon ? Amazon : re.isChina ? China : re.isIOS ? Apple : Google;
}

/// Whether the server may yet credit an order that it has failed with this code.
bool mayPassLater(std::string_view errorCode) {
    using namespace protocol::errors;
    return errorCode.empty() || errorCode == tokenExpired || errorCode == mustUpdate || errorCode == versionDiffers ||
           errorCode == maintenance || errorCode == serverFault || errorCode == waitingForStore;
}

std::optional<PurchaseOrder> orderOf(const Transaction& payment) {
    try {
        PurchaseOrder order = protocol::fromText<PurchaseOrder>(payment.order);
        order.productId = payment.productIdentifier;
        order.receipt = payment.receipt;
        order.transactionId = payment.identifier;
        order.note = payment.signature;
        return order;
    } catch (const protocol::ProtocolError&) {
        return {};
    }
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

Checkout::Checkout(App& app)
    : app_(app),
      store_(storeOf(app)),
      verifier_(app.services.standIns),
      iap_({app.engine, app.settings, app.re, app.flurry, verifier_, app.services.payments,
            [&app](std::string_view key) { return app.language[key]; }},
           store_.get(), app.catalog.iapData.products(productListOf(app.re)),
           {.onPurchase = [&app](const std::string& productId) { app.flurry.addWithName("BuyDiamond", productId); },
            .onRestore = [](const std::string&) {},
            .onUnclaimed = [this](const Transaction& transaction) { claim(transaction); }}),
      credited_(app.engine.documentsDirectory() / "creditedPayments.json") {
    std::ranges::transform(app.services.payments.items(), std::back_inserter(earlier_), &Transaction::identifier);
    app.engine.plainTimers().every(*this, completionPollMs, [this] {
        sendNext();
        announceWhenClear();
    });
}

void Checkout::buy(Requester screen, int productIndex) {
    const catalog::Product& product = products()[productIndex];
    const std::string price = app_.language[fmt::format("vipmoney_{}", productIndex + 1)];
    const auto pay = [this, &product, productIndex, price](PurchaseOrder order) {
        order.priceLevel = productIndex + 1;
        order.productId = product.id;
        order.monthCard = productIndex == catalog::monthlyPassIndex;
        order.amount = price;
        iap_.purchase(product, protocol::toText(order), [this](const Transaction& transaction) { claim(transaction); });
    };
    app_.api.purchase.prepare(product.id, price).send(std::move(screen), pay);
}

void Checkout::claim(const Transaction& transaction) {
    if (contains(credited_.items(), transaction.identifier)) {
        iap_.finish(transaction);
        return;
    }
    const auto isQueued = [&transaction](const OpenOrder& open) {
        return open.payment.identifier == transaction.identifier;
    };
    if (std::ranges::any_of(queue_, isQueued)) {
        return;
    }
    std::optional<PurchaseOrder> order = orderOf(transaction);
    if (!order) {
        // Kept by the store layer, in case a later version can read it.
        log::warning("A payment for {} names no order that can be read", transaction.productIdentifier);
        return;
    }
    const bool mayHaveBeenSent = contains(earlier_, transaction.identifier);
    queue_.push_back({transaction, *std::move(order), mayHaveBeenSent ? std::optional<std::string>("") : std::nullopt});
    sendNext();
}

bool Checkout::isDue(const OpenOrder& open) const {
    const AccountRecord& account = app_.game.account;
    if (account.userId != open.order.playerId || account.groupId != open.order.groupId) {
        return false;
    }
    return !open.sentWithToken || (open.sentWithToken != account.token && app_.scenes.isCurrentScene("SceneMenu"));
}

void Checkout::sendNext() {
    // The answer must not overtake another request's, which the loading indicator outlives no longer than its
    // time-out; a popup would swallow the retry popup, and a reward box holds back an older general record.
    if (queue_.empty() || !app_.serverData.isLoaded || app_.loading.isShown() || app_.engine.http().pending() > 0 ||
        app_.popups.getIsDisplay() || app_.scenes.overlayName() == "box_rewards") {
        return;
    }
    const auto next = std::ranges::find_if(queue_, [this](const OpenOrder& open) { return isDue(open); });
    if (next == queue_.end()) {
        return;
    }
    lastProductId_ = next->order.productId;
    if (std::exchange(next->sentWithToken, app_.game.account.token)) {
        resume(*next);
    } else {
        complete(*next);
    }
}

void Checkout::complete(const OpenOrder& open) {
    // Anywhere but on the VIP screen the gifts would be in the way: a line tells of the purchase instead.
    const bool showsGifts = app_.scenes.isCurrentScene("SceneVip");
    const Lifetime nobody;
    const Owner& screen = showsGifts ? static_cast<const Owner&>(*app_.scenes.currentScene()) : nobody;
    const auto onStored = [this] { onCredited.emit(); };
    send(open, withGiftChain(app_, app_.api.users.purchase(open.order), screen, {}, onStored), [this, showsGifts] {
        if (!showsGifts) {
            arrived();
        }
    });
}

void Checkout::resume(const OpenOrder& open) {
    // If only the reply was lost, the server repeats it, with records that are out of date by now.
    send(open, app_.api.users.purchase(open.order).withoutStoring(),
         [this] { app_.api.users.getServerData().withRetry().send(*this, [this] { arrived(); }); });
}

void Checkout::send(const OpenOrder& open, Request<protocol::ProgressUpdate> request, std::function<void()> onSuccess) {
    const auto onFailure = [this, payment = open.payment](std::string_view errorCode) {
        logOutcome(errorCode);
        if (!mayPassLater(errorCode)) {
            forget(payment);
        }
    };
    std::move(request).withRetry().onFailure(onFailure).send(
        *this, [this, payment = open.payment, onSuccess = std::move(onSuccess)] {
            logOutcome(std::nullopt);
            credited(payment);
            onSuccess();
        });
}

void Checkout::credited(const Transaction& payment) {
    // Noted before the payment is let go: a kill between the two leaves one that is finished without a request.
    credited_.add(payment.identifier);
    if (credited_.items().size() > mostCreditedKept) {
        credited_.removeIf([oldest = credited_.items().front()](const std::string& id) { return id == oldest; });
    }
    forget(payment);
}

void Checkout::forget(const Transaction& payment) {
    std::erase_if(queue_, [&payment](const OpenOrder& open) { return open.payment.identifier == payment.identifier; });
    iap_.finish(payment);
}

void Checkout::arrived() {
    hasArrival_ = true;
    // The menu shows the VIP level and the first-purchase offer, which the new records may have changed.
    if (app_.scenes.isCurrentScene("SceneMenu")) {
        app_.scenes.currentScene()->refreshScene();
    }
}

void Checkout::announceWhenClear() {
    // Once for whatever arrived meanwhile, where nothing covers the line.
    if (!hasArrival_ || !app_.scenes.isCurrentScene("SceneMenu") || !app_.scenes.overlayName().empty() ||
        app_.popups.getIsDisplay() || app_.loading.isShown()) {
        return;
    }
    hasArrival_ = false;
    app_.scenes.currentScene()->showPopup_Info(app_.language["purchase_arrived"]);
}

void Checkout::logOutcome(std::optional<std::string_view> errorCode) const {
    const char* event = !errorCode                                       ? "IAP_verified"
                        : errorCode == protocol::errors::waitingForStore ? "IAP_verify_waiting"
                                                                         : "IAP_verified_failure";
    app_.flurry.addWithNameAndParams(event, lastProductId_, {{"userId", std::to_string(app_.game.account.userId)}});
}

} // namespace torvane
