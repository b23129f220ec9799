#include "services/UnfinishedPayments.h"

#include <algorithm>

namespace torvane {

bool UnfinishedPayments::isKept(const std::string& identifier) const {
    return std::ranges::find(kept_.items(), identifier, &Transaction::identifier) != kept_.items().end();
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
