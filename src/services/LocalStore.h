#pragma once

#include "services/Store.h"

namespace torvane {

class StandInContext;

/// Stands in for Apple's and Google's stores. Each purchase shows the store's sheet; the payments that they would keep
/// until the game has finished them are kept by the store layer's book.
class LocalStore final : public Store {
public:
    explicit LocalStore(StandInContext& context) : context_(context) {}

    void init(TransactionListener listener) override;
    void purchase(const catalog::Product& product, const std::string& order) override;
    void finishTransaction(const Transaction& transaction) override;
    void loadProducts(const ProductIds& ids, ProductListener listener) override;
    void restore() override;
    void consume(const std::string& productId) override;

private:
    StandInContext& context_;
    TransactionListener listener_;
};

/// Stands in for the verification service: any transaction with a receipt and a signature is genuine.
class LocalVerifier final : public PurchaseVerifier {
public:
    explicit LocalVerifier(StandInContext& context) : context_(context) {}

    void login(std::function<void(const std::optional<std::string>&)> listener) override;
    void checkPurchase(std::function<void(std::optional<bool>)> listener, const std::string& ticket,
                       const Transaction& transaction, int hundredths) override;

private:
    StandInContext& context_;
};

} // namespace torvane
