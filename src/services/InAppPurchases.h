#pragma once

#include <map>

#include "engine/Scheduler.h"
#include "services/Store.h"

namespace torvane {

class Analytics;
class Engine;
class Http;
struct RuntimeEnvironment;
struct Settings;
struct KeptPayment;
class UnfinishedPayments;

/// One way to buy, whichever store the build has. It follows each transaction to its end: the receipt's check, the
/// callbacks, consumption and analytics. The game server is its caller's business. Every payment is kept on the disk
/// from the moment the store reports it until the game finishes it, and is handed over again at each start till then.
class InAppPurchases final : public Owner {
public:
    using ProductCallback = std::function<void(const std::string& productId)>;
    using PurchaseListener = std::function<void(const Transaction&)>;

    struct Context {
        Engine& engine;
        const Settings& settings;
        const RuntimeEnvironment& re;
        Analytics& flurry;
        PurchaseVerifier& verifier;
        /// Checks the receipts of an Apple build where the settings name no address for it.
        Http& receiptService;
        UnfinishedPayments& payments;
        /// Looks up a language text.
        std::function<std::string(std::string_view key)> text;
    };

    /// One of the first three that is left out only warns.
    struct Callbacks {
        ProductCallback onPurchase;
        ProductCallback onRestore;
        ProductCallback onRefund;
        /// Gets a confirmed purchase that no listener waits for: one that is handed over again after a restart.
        PurchaseListener onUnclaimed;
    };

    /// `store` is null on a device that has none: nothing can be bought there.
    InAppPurchases(Context context, Store* store, std::span<const catalog::Product> products, Callbacks callbacks);

    const std::span<const catalog::Product> currentProducts;

    /// What the store answered when it was asked about the products.
    Store::ProductIds validProducts;
    Store::ProductIds invalidProducts;

    /// The listener runs once the purchase is confirmed, however late that is, and never if it is not. The store
    /// stamps `order` on the purchase's transactions.
    void purchase(const catalog::Product& product, const std::string& order, PurchaseListener listener);
    void restore();

    /// The game is done with a confirmed purchase: credited, or refused for good. Only now does the store let it go.
    void finish(const Transaction& transaction);

private:
    enum class Delivery { Purchase, Restore };

    /// A transaction that the store reports as paid, and what follows from it.
    struct Payment {
        Transaction transaction;
        Delivery delivery;
        bool isConsumed = false;
    };

    void loadProducts();
    void handOverKept(const std::vector<KeptPayment>& kept);
    void begin(const std::string& productId, std::function<void()> askStore);
    void follow(Transaction transaction);
    Payment paymentOf(const Transaction& transaction) const;
    void proceedOnceSaved(Payment payment);
    void proceed(const Payment& payment);
    void proceedWithTheSaved();
    void verify(const Transaction& transaction, Delivery delivery);
    void checkoutGoogle(const Transaction& transaction, Delivery delivery);
    void checkReceipt(const Transaction& transaction, Delivery delivery, bool inSandbox);
    void deliver(const Transaction& transaction, Delivery delivery);
    void fail(const Transaction& transaction);
    PurchaseListener takeListener(const std::string& productId);
    catalog::Product productOf(const Transaction& transaction) const;
    void alert(std::string_view textKey) const;
    void showIndicator(bool isShown);

    Context context_;
    Store* store_;
    Callbacks callbacks_;
    /// The product asked for last, for a transaction that names none.
    std::string currentId_;
    /// Of the purchases under way, by product id.
    std::map<std::string, std::vector<PurchaseListener>> listeners_;
    std::string sessionTicket_;
    Timer indicatorTimeout_;
    /// Paid while the book could not be written, in memory alone: each waits until the disk holds it.
    std::vector<Payment> unsaved_;
};

} // namespace torvane
