#include "services/InAppPurchases.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/Native.h"
#include "services/Analytics.h"
#include "services/ReceiptCheck.h"
#include "services/RuntimeEnvironment.h"
#include "services/Settings.h"
#include "services/UnfinishedPayments.h"

namespace torvane {

namespace {

constexpr double productLoadDelayMs = 1000;
constexpr double indicatorTimeoutMs = 30'000;
/// How often a book that could not be written is tried again, for the payments that wait for it.
constexpr double unsavedRetryMs = 3000;

bool isKeptForGood(const catalog::Product& product) {
    return contains(product.name, "doublecoins") || contains(product.name, "removeads");
}

void warnUnlessSet(InAppPurchases::ProductCallback& callback, const char* name) {
    if (!callback) {
        callback = [name](const std::string&) { log::warning("Unspecified {}!", name); };
    }
}

} // namespace

InAppPurchases::InAppPurchases(Context context, Store* store, std::span<const catalog::Product> products,
                               Callbacks callbacks)
    : currentProducts(products), context_(std::move(context)), store_(store), callbacks_(std::move(callbacks)) {
    warnUnlessSet(callbacks_.onPurchase, "onPurchase");
    warnUnlessSet(callbacks_.onRestore, "onRestore");
    warnUnlessSet(callbacks_.onRefund, "onRefund");
    if (!store_) {
        log::error("The store is not supported on this system/device.");
        return;
    }
    store_->init(whileAlive([this](const Transaction& transaction) { follow(transaction); }));
    // Those of an earlier run only: a payment of this run is on its way already.
    context_.engine.plainTimers().after(*this, 0, [this, kept = context_.payments.items()] { handOverKept(kept); });
    context_.engine.plainTimers().after(*this, productLoadDelayMs, [this] { loadProducts(); });
    context_.engine.plainTimers().every(*this, unsavedRetryMs, [this] { proceedWithTheSaved(); });
}

void InAppPurchases::handOverKept(const std::vector<KeptPayment>& kept) {
    const auto handOver = [this, kept] {
        for (const Transaction& transaction : kept) {
            if (context_.payments.isKept(transaction.identifier)) {
                proceedOnceSaved(paymentOf(transaction));
            }
        }
    };
    if (!context_.settings.services.verifiesPurchases) {
        handOver();
        return;
    }
    context_.verifier.login(whileAlive([this, handOver](const std::optional<std::string>& ticket) {
        if (ticket) {
            sessionTicket_ = *ticket;
            handOver();
        }
    }));
}

void InAppPurchases::loadProducts() {
    if (!store_->canLoadProducts()) {
        return;
    }
    Store::ProductIds ids;
    std::ranges::transform(currentProducts, std::back_inserter(ids), &catalog::Product::id);
    store_->loadProducts(ids, whileAlive([this](const Store::ProductIds& valid, const Store::ProductIds& invalid) {
                             validProducts = valid;
                             invalidProducts = invalid;
                         }));
}

void InAppPurchases::purchase(const catalog::Product& product, const std::string& order, PurchaseListener listener) {
    begin(product.id, [this, product, order, listener = std::move(listener)] {
        listeners_[product.id].push_back(listener);
        store_->purchase(product, order);
    });
}

void InAppPurchases::finish(const Transaction& transaction) {
    if (store_) {
        store_->finishTransaction(transaction);
    }
    context_.payments.forget(transaction.identifier);
}

void InAppPurchases::restore() {
    begin({}, [this] { store_->restore(); });
}

void InAppPurchases::begin(const std::string& productId, std::function<void()> askStore) {
    showIndicator(false);
    const auto proceed = [this, productId, askStore = std::move(askStore)] {
        currentId_ = productId;
        if (!store_) {
            log::error("Store is not active.");
            return;
        }
        // A payment that the book cannot keep would be lost with a quit before the game has finished it.
        if (!context_.payments.canKeep()) {
            alert("purchase_not_kept");
            return;
        }
        showIndicator(true);
        askStore();
    };
    if (!context_.settings.services.verifiesPurchases) {
        proceed();
        return;
    }
    context_.verifier.login(whileAlive([this, productId, proceed](const std::optional<std::string>& ticket) {
        if (ticket) {
            sessionTicket_ = *ticket;
            proceed();
        } else {
            alert("unable_purchase");
            context_.flurry.addWithName("Unable_loginPF_before_buy", productId);
        }
    }));
}

void InAppPurchases::follow(Transaction transaction) {
    if (transaction.productIdentifier.empty()) {
        transaction.productIdentifier = currentId_;
    }
    const catalog::Product product = productOf(transaction);
    const bool isPaid = transaction.state == "purchased" || transaction.state == "restored";
    if (isPaid) {
        // Before anything that could be cut short.
        context_.payments.keep(transaction);
    }
    if (transaction.state == "purchased") {
        if (!product.name.empty()) {
            context_.flurry.addWithName("buy_success", product.name);
        }
        proceedOnceSaved(paymentOf(transaction));
    } else if (transaction.state == "restored") {
        context_.flurry.addWithName("restore_success", currentId_.empty() ? "restore" : fmt::to_string(product.price));
        proceedOnceSaved(paymentOf(transaction));
    } else if (transaction.state == "refunded") {
        callbacks_.onRefund(transaction.productIdentifier);
    } else if (transaction.state == "cancelled") {
        takeListener(transaction.productIdentifier);
        context_.flurry.addWithName("buy_cancel", product.name);
    } else if (transaction.state == "failed") {
        fail(transaction);
        // A store that could keep no record of the payment takes no money, and the player should know why.
        if (!context_.payments.isSaved()) {
            alert("purchase_not_kept");
        }
    } else {
        log::warning("unknown event: {}", transaction.state);
    }
    // A payment is finished once the game is done with it, so that the store keeps it until then.
    if (!isPaid) {
        store_->finishTransaction(transaction);
    }
    showIndicator(false);
}

InAppPurchases::Payment InAppPurchases::paymentOf(const Transaction& transaction) const {
    if (transaction.state == "restored") {
        return {transaction, Delivery::Restore};
    }
    // Also when it is handed over again at a later start: one whose confirmation a quit cut off was never consumed,
    // and the store would refuse its product as owned already.
    const catalog::Product product = productOf(transaction);
    const bool isConsumable = !isKeptForGood(product) && !contains(product.name, "gift");
    return {transaction, Delivery::Purchase, (context_.re.isGoogle || context_.re.isChina) && isConsumable};
}

void InAppPurchases::proceedOnceSaved(Payment payment) {
    if (context_.payments.isSaved() || context_.payments.canKeep()) {
        proceed(payment);
        return;
    }
    // Neither checked, credited nor let go until the disk holds it: the store hands over again at the next start what
    // the game has not finished, and each step of a credit rests on the one before it being on the disk.
    unsaved_.push_back(std::move(payment));
    alert("purchase_not_saved");
}

void InAppPurchases::proceed(const Payment& payment) {
    verify(payment.transaction, payment.delivery);
    if (payment.isConsumed) {
        store_->consume(payment.transaction.productIdentifier);
    }
}

void InAppPurchases::proceedWithTheSaved() {
    if (unsaved_.empty() || !(context_.payments.isSaved() || context_.payments.canKeep())) {
        return;
    }
    for (const Payment& payment : std::exchange(unsaved_, {})) {
        proceed(payment);
    }
}

void InAppPurchases::verify(const Transaction& transaction, Delivery delivery) {
    if (context_.re.isIOS) {
        checkReceipt(transaction, delivery, false);
    } else if (context_.settings.services.verifiesPurchases && !context_.re.isAmazon) {
        checkoutGoogle(transaction, delivery);
    } else {
        deliver(transaction, delivery);
    }
}

void InAppPurchases::checkoutGoogle(const Transaction& transaction, Delivery delivery) {
    const auto onAnswer = [this, transaction, delivery](std::optional<bool> isGenuine) {
        // Without a verdict the payment stays in the book, to be verified again at the next start, and nothing is
        // said: the player has not been found out.
        if (isGenuine == true) {
            context_.flurry.addWithName("buy_verified_success", transaction.productIdentifier);
            deliver(transaction, delivery);
        } else if (isGenuine == false) {
            context_.flurry.addWithName("buy_verified_failuer", transaction.productIdentifier);
            finish(transaction);
            alert("invalid_purchase");
        }
        showIndicator(false);
    };
    context_.verifier.checkPurchase(whileAlive(onAnswer), sessionTicket_, transaction,
                                    productOf(transaction).hundredths);
}

void InAppPurchases::checkReceipt(const Transaction& transaction, Delivery delivery, bool inSandbox) {
    const auto onAnswer = [this, transaction, delivery, inSandbox](std::optional<int> status) {
        if (status == validate::sandboxReceipt && !inSandbox) {
            checkReceipt(transaction, delivery, true);
            return;
        }
        // Only a verdict lets a payment go. Any other answer, one that cannot be read or none, leaves it in the book,
        // to be checked again at the next start.
        if (status == validate::genuine) {
            deliver(transaction, delivery);
        } else if (status == validate::malformed || status == validate::notAuthentic) {
            finish(transaction);
        }
        showIndicator(false);
    };
    validate::start(context_.engine.http(), context_.receiptService, context_.settings.receiptCheck,
                    {.receipt = transaction.receipt, .testing = inSandbox}, whileAlive(onAnswer));
}

void InAppPurchases::deliver(const Transaction& transaction, Delivery delivery) {
    if (delivery == Delivery::Restore) {
        callbacks_.onRestore(transaction.productIdentifier);
        finish(transaction);
    } else {
        // Once for each payment, though it is handed over again at every start till it is finished.
        if (!context_.payments.isAnnounced(transaction.identifier)) {
            callbacks_.onPurchase(transaction.productIdentifier);
            context_.payments.announce(transaction.identifier);
        }
        const PurchaseListener listener = takeListener(transaction.productIdentifier);
        callIfSet(listener ? listener : callbacks_.onUnclaimed, transaction);
    }
}

void InAppPurchases::fail(const Transaction& transaction) {
    const catalog::Product product = productOf(transaction);
    takeListener(transaction.productIdentifier);
    if (!context_.re.isGoogle || transaction.errorType != Transaction::alreadyOwned) {
        context_.flurry.addWithName("buy_failure", product.name);
    } else if (isKeptForGood(product)) {
        context_.engine.native().showAlert(
            {.title = "Attention!",
             .message = "You have purchased this item!",
             .onChoice = whileAlive([this, id = product.id](int) { callbacks_.onPurchase(id); })});
    } else {
        store_->consume(transaction.productIdentifier);
    }
}

InAppPurchases::PurchaseListener InAppPurchases::takeListener(const std::string& productId) {
    // The newest first: an older one may be left from a purchase that was never confirmed.
    std::vector<PurchaseListener>& waiting = listeners_[productId];
    if (waiting.empty()) {
        return {};
    }
    PurchaseListener listener = std::move(waiting.back());
    waiting.pop_back();
    return listener;
}

catalog::Product InAppPurchases::productOf(const Transaction& transaction) const {
    const auto product = std::ranges::find(currentProducts, transaction.productIdentifier, &catalog::Product::id);
    return product == currentProducts.end() ? catalog::Product{} : *product;
}

void InAppPurchases::alert(std::string_view textKey) const {
    context_.engine.native().showAlert({.message = context_.text(textKey)});
}

void InAppPurchases::showIndicator(bool isShown) {
    indicatorTimeout_.cancel();
    context_.engine.native().setActivityIndicator(isShown);
    if (isShown) {
        indicatorTimeout_ =
            context_.engine.plainTimers().after(*this, indicatorTimeoutMs, [this] { showIndicator(false); });
    }
}

} // namespace torvane
