#include "services/UnfinishedPayments.h"

#include <algorithm>

#include "protocol/Purchase.h"

namespace torvane {

bool UnfinishedPayments::isKept(const std::string& identifier) const {
    return std::ranges::find(kept_.items(), identifier, &Transaction::identifier) != kept_.items().end();
}

bool UnfinishedPayments::holdsPaymentOf(protocol::Id playerId) const {
    return std::ranges::any_of(kept_.items(), [playerId](const Transaction& kept) {
        try {
            return protocol::fromText<protocol::PurchaseOrder>(kept.order).playerId == playerId;
        } catch (const protocol::ProtocolError&) {
            return false;
        }
    });
}

void UnfinishedPayments::keep(const Transaction& transaction) {
    if (!isKept(transaction.identifier)) {
        kept_.add(transaction);
    }
}

void UnfinishedPayments::forget(const std::string& identifier) {
    if (isKept(identifier)) {
        kept_.removeIf([&identifier](const Transaction& kept) { return kept.identifier == identifier; });
    }
}

} // namespace torvane
