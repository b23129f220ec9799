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

/// The store tells the game nothing of a purchase that was cancelled, so its order stays until newer ones push it out.
/// A payment is handed over again at the first start after it, long before so many.
constexpr size_t mostPreparedOrders = 8;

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
           errorCode == maintenance || errorCode == waitingForStore;
}

bool isSameOrder(const PurchaseOrder& one, const PurchaseOrder& other) {
    return one.id == other.id && one.playerId == other.playerId && one.groupId == other.groupId;
}

} // namespace

Checkout::Checkout(App& app)
    : app_(app),
      store_(storeOf(app)),
      verifier_(app.services.standIns),
      iap_({app.engine, app.settings, app.re, app.flurry, verifier_,
            [&app](std::string_view key) { return app.language[key]; }},
           store_.get(), app.catalog.iapData.products(productListOf(app.re)),
           {.onPurchase = [&app](const std::string& productId) { app.flurry.addWithName("BuyDiamond", productId); },
            .onRestore = [](const std::string&) {},
            .onUnclaimed = [this](const Transaction& transaction) { claim(transaction); }}),
      preparedOrders_(app.engine.documentsDirectory() / "preparedOrders.json"),
      paidOrders_(app.engine.documentsDirectory() / "paidOrders.json") {
    for (const PurchaseOrder& order : paidOrders_.items()) {
        queue_.push_back({order, ""});
    }
    app.engine.plainTimers().every(*this, completionPollMs, [this] { sendNext(); });
}

void Checkout::buy(Requester screen, int productIndex) {
    const catalog::Product& product = products()[productIndex];
    const std::string price = app_.language[fmt::format("vipmoney_{}", productIndex + 1)];
    const auto pay = [this, &product, productIndex, price](PurchaseOrder order) {
        order.priceLevel = productIndex + 1;
        order.productId = product.id;
        order.monthCard = productIndex == catalog::monthlyPassIndex;
        order.amount = price;
        keepPrepared(order);
        iap_.purchase(product, [this, order](const Transaction& transaction) { accept(order, transaction); });
    };
    app_.api.purchase.prepare(product.id, price).send(std::move(screen), pay);
}

void Checkout::keepPrepared(const PurchaseOrder& order) {
    preparedOrders_.add(order);
    if (preparedOrders_.items().size() > mostPreparedOrders) {
        preparedOrders_.removeIf([oldest = preparedOrders_.items().front()](const PurchaseOrder& kept) {
            return isSameOrder(kept, oldest);
        });
    }
}

void Checkout::accept(PurchaseOrder order, const Transaction& transaction) {
    preparedOrders_.removeIf([&order](const PurchaseOrder& kept) { return isSameOrder(kept, order); });
    order.productId = transaction.productIdentifier;
    order.receipt = transaction.receipt;
    order.transactionId = transaction.identifier;
    order.note = transaction.signature;
    paidOrders_.add(order);
    queue_.push_back({order});
    sendNext();
}

void Checkout::claim(const Transaction& transaction) {
    // Any order of the product is worth the same; the newest is the likeliest to be still open on the server.
    const std::vector<PurchaseOrder>& prepared = preparedOrders_.items();
    const auto order =
        std::ranges::find(prepared.rbegin(), prepared.rend(), transaction.productIdentifier, &PurchaseOrder::productId);
    if (order == prepared.rend()) {
        log::warning("A payment for {} has no order", transaction.productIdentifier);
        return;
    }
    accept(*order, transaction);
}

bool Checkout::isDue(const OpenOrder& open) const {
    const AccountRecord& account = app_.game.account;
    if (account.userId != open.order.playerId || account.groupId != open.order.groupId) {
        return false;
    }
    return !open.sentWithToken || (open.sentWithToken != account.token && app_.scenes.isCurrentScene("SceneMenu"));
}

void Checkout::sendNext() {
    // The answer must not overtake another request's, a popup would swallow the retry popup, and a reward box holds
    // back an older general record.
    if (queue_.empty() || !app_.serverData.isLoaded || app_.loading.isShown() || app_.popups.getIsDisplay() ||
        app_.scenes.overlayName() == "box_rewards") {
        return;
    }
    const auto next = std::ranges::find_if(queue_, [this](const OpenOrder& open) { return isDue(open); });
    if (next == queue_.end()) {
        return;
    }
    lastProductId_ = next->order.productId;
    if (std::exchange(next->sentWithToken, app_.game.account.token)) {
        resume(next->order);
    } else {
        complete(next->order);
    }
}

void Checkout::complete(const PurchaseOrder& order) {
    // Anywhere but on the VIP screen the gifts would be in the way: a line tells of the purchase instead.
    const bool showsGifts = app_.scenes.isCurrentScene("SceneVip");
    const Lifetime nobody;
    const Owner& screen = showsGifts ? static_cast<const Owner&>(*app_.scenes.currentScene()) : nobody;
    const auto onStored = [this] { onCredited.emit(); };
    send(order, withGiftChain(app_, app_.api.users.purchase(order), screen, {}, onStored), [this, showsGifts] {
        if (!showsGifts) {
            announceArrival();
        }
    });
}

void Checkout::resume(const PurchaseOrder& order) {
    // If only the reply was lost, the server repeats it, with records that are out of date by now.
    send(order, app_.api.users.purchase(order).withoutStoring(),
         [this] { app_.api.users.getServerData().withRetry().send(*this, [this] { announceArrival(); }); });
}

void Checkout::send(const PurchaseOrder& order, Request<protocol::ProgressUpdate> request,
                    std::function<void()> onSuccess) {
    const auto onFailure = [this, order](std::string_view errorCode) {
        logOutcome(errorCode);
        if (!mayPassLater(errorCode)) {
            forget(order);
        }
    };
    std::move(request).withRetry().onFailure(onFailure).send(*this, [this, order, onSuccess = std::move(onSuccess)] {
        logOutcome(std::nullopt);
        forget(order);
        onSuccess();
    });
}

void Checkout::forget(const PurchaseOrder& order) {
    std::erase_if(queue_, [&order](const OpenOrder& open) { return isSameOrder(open.order, order); });
    paidOrders_.removeIf([&order](const PurchaseOrder& paid) { return isSameOrder(paid, order); });
}

void Checkout::announceArrival() const {
    if (OriginalScene* scene = app_.scenes.currentScene()) {
        scene->showPopup_Info(app_.language["purchase_arrived"]);
    }
}

void Checkout::logOutcome(std::optional<std::string_view> errorCode) const {
    const char* event = !errorCode                                       ? "IAP_verified"
                        : errorCode == protocol::errors::waitingForStore ? "IAP_verify_waiting"
                                                                         : "IAP_verified_failure";
    app_.flurry.addWithNameAndParams(event, lastProductId_, {{"userId", std::to_string(app_.game.account.userId)}});
}

} // namespace torvane
