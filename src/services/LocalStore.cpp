/*
 * Plays the store and the purchase verifier locally, through a StandInContext that takes the
 * records, makes the sale and defers the answers. init has to come before purchase, because a
 * purchase reports to the listener kept there. Finishing, restoring and consuming only leave a
 * record.
 */
#include "services/LocalStore.h"

#include "services/StandIns.h"

namespace torvane {

void LocalStore::init(TransactionListener listener) {
    listener_ = std::move(listener);
}

void LocalStore::purchase(const catalog::Product& product, const std::string& order) {
    context_.calls.record("store.purchase", {product.id});
    // The listener is not moved out, so it serves later purchases too.
    context_.sell(context_.hooks.storePurchase, StampedListener{listener_, order}, product.id, product.id);
}

void LocalStore::finishTransaction(const Transaction& transaction) {
    context_.calls.record("store.finish", {transaction.state});
}

void LocalStore::loadProducts(const ProductIds& ids, ProductListener listener) {
    // The requested ids all come back in the first argument, and the second is empty.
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

void LocalVerifier::checkPurchase(std::function<void(std::optional<bool>)> listener, const std::string&,
                                  const Transaction& transaction, int hundredths) {
    context_.calls.record("verifier.check", {std::to_string(hundredths)});
    // Judged now and captured as a bool, because the transaction is only a reference and the
    // answer comes later.
    const bool isGenuine = !transaction.receipt.empty() && !transaction.signature.empty();
    context_.later([listener = std::move(listener), isGenuine] { listener(isGenuine); });
}

} // namespace torvane
