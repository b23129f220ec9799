#include "screens/store/Checkout.h"

#include "services/BridgeStores.h"
#include "services/Services.h"
#include "shell/GiftChain.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using protocol::PurchaseOrder;

constexpr double completionPollMs = 500;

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

} // namespace

Checkout::Checkout(App& app)
    : app_(app),
      store_(storeOf(app)),
      verifier_(app.services.standIns),
      iap_({app.engine, app.settings, app.re, app.flurry, verifier_,
            [&app](std::string_view key) { return app.language[key]; }},
           store_.get(), app.catalog.iapData.products(productListOf(app.re)),
           {.onPurchase = [&app](const std::string& productId) { app.flurry.addWithName("BuyDiamond", productId); },
            .onRestore = [](const std::string&) {}}) {}

void Checkout::buy(Requester screen, int productIndex) {
    const catalog::Product& product = products()[productIndex];
    const std::string price = app_.language[fmt::format("vipmoney_{}", productIndex + 1)];
    const auto pay = [this, &product, productIndex, price](const PurchaseOrder& prepared) {
        iap_.purchase(product, [this, prepared, productIndex, price](const Transaction& transaction) {
            PurchaseOrder order = prepared;
            order.priceLevel = productIndex + 1;
            order.productId = transaction.productIdentifier;
            order.receipt = transaction.receipt;
            order.transactionId = transaction.identifier;
            order.note = transaction.signature;
            order.monthCard = productIndex == catalog::monthlyPassIndex;
            order.amount = price;
            complete(order);
        });
    };
    app_.api.purchase.prepare(product.id, price).send(screen, pay);
}

bool Checkout::canComplete(const PurchaseOrder& order) const {
    // An open popup would swallow the retry popup, and an open reward box holds back an older general record.
    const AccountRecord& account = app_.game.account;
    return app_.serverData.isLoaded && account.userId == order.playerId && account.groupId == order.groupId &&
           !app_.popups.getIsDisplay() && app_.scenes.overlayName() != "box_rewards";
}

void Checkout::complete(const PurchaseOrder& order) {
    if (!canComplete(order)) {
        app_.engine.plainTimers().after(*this, completionPollMs, [this, order] { complete(order); });
        return;
    }
    lastProductId_ = order.productId;
    // Anywhere but on the VIP screen the gifts would be in the way: a line tells of the purchase instead.
    const bool showsGifts = app_.scenes.isCurrentScene("SceneVip");
    const Lifetime nobody;
    const Owner& screen = showsGifts ? static_cast<const Owner&>(*app_.scenes.currentScene()) : nobody;
    withGiftChain(app_, app_.api.users.purchase(order).withRetry(), screen, {}, [this] {
        onCredited.emit();
    }).onFailure([this](std::string_view code) {
          logOutcome(code);
      }).send(*this, [this, showsGifts] {
        logOutcome(std::nullopt);
        if (!showsGifts) {
            app_.scenes.currentScene()->showPopup_Info(app_.language["purchase_arrived"]);
        }
    });
}

void Checkout::logOutcome(std::optional<std::string_view> errorCode) const {
    const char* event = !errorCode                                       ? "IAP_verified"
                        : errorCode == protocol::errors::waitingForStore ? "IAP_verify_waiting"
                                                                         : "IAP_verified_failure";
    app_.flurry.addWithNameAndParams(event, lastProductId_, {{"userId", std::to_string(app_.game.account.userId)}});
}

} // namespace torvane
