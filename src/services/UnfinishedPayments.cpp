/*
 * Keeps a saved list of payments in which the store's identifier is the key. A payment enters
 * through keep(), may be marked by announce() and leaves through forget(). Each of these looks the
 * identifier up first, so a repeated or unknown one leaves the list alone.
 */
#include "services/UnfinishedPayments.h"

#include <algorithm>

#include "protocol/Purchase.h"

namespace torvane {

void KeptPayment::fields(protocol::Fields& field) {
    // This method hides the base's, so without the call a kept payment would be written with its
    // mark alone.
    Transaction::fields(field);
    field("announced", isAnnounced);
}

// The pointer leads into the list's own vector: use it at once, and not after the list has
// changed.
const KeptPayment* UnfinishedPayments::find(const std::string& identifier) const {
    const auto kept = std::ranges::find(kept_.items(), identifier, &Transaction::identifier);
    return kept == kept_.items().end() ? nullptr : &*kept;
}

bool UnfinishedPayments::isKept(const std::string& identifier) const {
    return find(identifier) != nullptr;
}

bool UnfinishedPayments::holdsPaymentOf(protocol::Id playerId) const {
    return std::ranges::any_of(kept_.items(), [playerId](const Transaction& kept) {
        // Caught for each payment by itself, so that one unreadable order does not end the search
        // before the payments after it.
        try {
            return protocol::fromText<protocol::PurchaseOrder>(kept.order).playerId == playerId;
        } catch (const protocol::ProtocolError&) {
            return false;
        }
    });
}

void UnfinishedPayments::keep(const Transaction& transaction) {
    if (!isKept(transaction.identifier)) {
        // A new entry starts unannounced. Adding a payment that is delivered again would put a
        // second, unmarked entry beside one already announced.
        kept_.add({transaction});
    }
}

void UnfinishedPayments::forget(const std::string& identifier) {
    if (isKept(identifier)) {
        kept_.removeIf([&identifier](const Transaction& kept) { return kept.identifier == identifier; });
    }
}

bool UnfinishedPayments::isAnnounced(const std::string& identifier) const {
    const KeptPayment* kept = find(identifier);
    return kept && kept->isAnnounced;
}

void UnfinishedPayments::announce(const std::string& identifier) {
    if (isKept(identifier) && !isAnnounced(identifier)) {
        kept_.changeIf([&identifier](const KeptPayment& kept) { return kept.identifier == identifier; },
                       [](KeptPayment& kept) { kept.isAnnounced = true; });
    }
}

} // namespace torvane
