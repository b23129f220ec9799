#include "services/LocalStore.h"

#include "services/StandIns.h"

namespace torvane {

LocalStore::~LocalStore() {
    context_.storeListener = {};
}

void LocalStore::init(TransactionListener listener) {
    listener_ = std::move(listener);
    context_.storeListener = [this](const std::string& event) { take(event); };
}

void LocalStore::purchase(const catalog::Product& product) {
    context_.calls.record("store.purchase", {product.id});
    if (const auto paid = unfinished_.find(product.id); paid != unfinished_.end()) {
        context_.later([listener = listener_, transaction = paid->second] { listener(transaction); });
        return;
    }
    context_.sell(
        context_.hooks.storePurchase, [this](const std::string& event) { take(event); }, product.id);
}

void LocalStore::take(const std::string& event) {
    const Transaction transaction = readTransactionEvent(event);
    if (transaction.state == "purchased") {
        unfinished_[transaction.productIdentifier] = transaction;
    }
    listener_(transaction);
}

void LocalStore::finishTransaction(const Transaction& transaction) {
    context_.calls.record("store.finish", {transaction.state});
    unfinished_.erase(transaction.productIdentifier);
}

void LocalStore::loadProducts(const ProductIds& ids, ProductListener listener) {
    context_.later([ids, listener = std::move(listener)] { listener(ids, {}); });
}

void LocalStore::restore() {
    context_.calls.record("store.restore");
}

void LocalStore::consume(const std::string& productId) {
    context_.calls.record("store.consume", {productId});
}

void LocalVerifier::login(std::function<void(const std::optional<std::string>&)> listener) {
    context_.calls.record("verifier.login");
    context_.later([listener = std::move(listener)] { listener("local"); });
}

void LocalVerifier::checkPurchase(std::function<void(bool)> listener, const std::string&,
                                  const Transaction& transaction, int hundredths) {
    context_.calls.record("verifier.check", {std::to_string(hundredths)});
    const bool isGenuine = !transaction.receipt.empty() && !transaction.signature.empty();
    context_.later([listener = std::move(listener), isGenuine] { listener(isGenuine); });
}

} // namespace torvane
