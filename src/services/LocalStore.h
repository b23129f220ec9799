#pragma once

#include <map>

#include "services/Store.h"

namespace torvane {

class StandInContext;

/// Stands in for Apple's and Google's stores. Like them, it hands over an unfinished purchase again, free of charge,
/// when its product is asked for once more, and takes the payments of an earlier run through the stand-ins' store
/// listener.
class LocalStore final : public Store {
public:
    explicit LocalStore(StandInContext& context) : context_(context) {}
    ~LocalStore() override;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    void init(TransactionListener listener) override;
    void purchase(const catalog::Product& product) override;
    void finishTransaction(const Transaction& transaction) override;
    void loadProducts(const ProductIds& ids, ProductListener listener) override;
    void restore() override;
    void consume(const std::string& productId) override;

private:
    void take(const std::string& event);

    StandInContext& context_;
    TransactionListener listener_;
    /// By product id.
    std::map<std::string, Transaction> unfinished_;
};

/// Stands in for the verification service: any transaction with a receipt and a signature is genuine.
class LocalVerifier final : public PurchaseVerifier {
public:
    explicit LocalVerifier(StandInContext& context) : context_(context) {}

    void login(std::function<void(const std::optional<std::string>&)> listener) override;
    void checkPurchase(std::function<void(bool)> listener, const std::string& ticket, const Transaction& transaction,
                       int hundredths) override;

private:
    StandInContext& context_;
};

} // namespace torvane
