#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalog/ProductCatalog.h"
#include "protocol/Record.h"

namespace torvane {

/// What a store tells of a purchase.
struct Transaction : protocol::Record {
    /// The `errorType` with which Google refuses a product that was bought and never consumed.
    static constexpr int alreadyOwned = 7;

    /// "purchased", "restored", "refunded", "cancelled" or "failed".
    std::string state;
    std::string productIdentifier;
    std::string receipt;
    /// Amazon's receipt is a record: `receipt` is then its JSON text, and this the id in it.
    std::string receiptId;
    std::string identifier;
    std::string signature;
    int errorType = 0;
    /// What the game asked to be paid when it began the purchase, as the game wrote it. Every store stamps it on the
    /// transactions of that purchase, as a platform keeps an application's user name with a payment.
    std::string order;

    void fields(protocol::Fields& field);
};

/// A transaction event as the native bridges send it. One that cannot be read counts as failed.
Transaction readTransactionEvent(const std::string& json);
std::string writeTransactionEvent(const Transaction& transaction);

/// The store of a build. Its answers come later, as events.
class Store {
public:
    using TransactionListener = std::function<void(const Transaction&)>;
    using ProductIds = std::vector<std::string>;
    using ProductListener = std::function<void(const ProductIds& valid, const ProductIds& invalid)>;

    virtual ~Store() = default;

    virtual void init(TransactionListener listener) = 0;
    virtual void purchase(const catalog::Product& product, const std::string& order) = 0;

    /// Until then the store may deliver the transaction again.
    virtual void finishTransaction(const Transaction& /*transaction*/) {}
    virtual bool canLoadProducts() const { return true; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a store keeps the listener.
    virtual void loadProducts(const ProductIds& /*ids*/, ProductListener /*listener*/) {}
    virtual void restore() {}

    /// Lets a product be bought again. Only Google's billing needs it.
    virtual void consume(const std::string& /*productId*/) {}
};

/// A bridge's callback for one purchase: it reads each transaction event and stamps it with the purchase's order.
struct StampedListener {
    Store::TransactionListener listener;
    std::string order;

    Transaction stamp(const std::string& event) const;
    void operator()(const std::string& event) const { listener(stamp(event)); }
};

/// The service that can vouch for Google's and the channels' receipts.
class PurchaseVerifier {
public:
    virtual ~PurchaseVerifier() = default;

    /// The listener gets a session ticket, or nothing.
    virtual void login(std::function<void(const std::optional<std::string>& ticket)> listener) = 0;
    /// The listener gets the verdict, or nothing when the service could not be asked.
    virtual void checkPurchase(std::function<void(std::optional<bool> isGenuine)> listener, const std::string& ticket,
                               const Transaction& transaction, int hundredths) = 0;
};

} // namespace torvane
