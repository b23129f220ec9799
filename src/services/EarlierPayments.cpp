#include "services/EarlierPayments.h"

#include <algorithm>

#include "protocol/Purchase.h"
#include "services/UnfinishedPayments.h"

namespace torvane {

namespace {

namespace fs = std::filesystem;
using protocol::PurchaseOrder;

/// A paid order waited there for the server's answer, with the store's confirmation in its fields.
std::vector<std::string> takePaidOrders(UnfinishedPayments& book, const fs::path& file) {
    std::vector<std::string> taken;
    const SavedList<PurchaseOrder> paid(file);
    for (const PurchaseOrder& order : paid.items()) {
        if (order.transactionId && !order.transactionId->empty()) {
            book.keep({.state = "purchased",
                       .productIdentifier = order.productId,
                       .receipt = order.receipt.value_or(""),
                       .identifier = *order.transactionId,
                       .signature = order.note,
                       .order = protocol::toText(order)});
            taken.push_back(*order.transactionId);
        }
    }
    return taken;
}

/// A payment to be confirmed late had no order of its own: it was for the newest prepared order of its product that no
/// other payment had taken, as the server credits each order once. The pairing rests on the files alone, so that a
/// start after a kill pairs them as the one before.
void takeLatePayments(UnfinishedPayments& book, const fs::path& file, const fs::path& preparedFile,
                      std::vector<std::string> taken) {
    std::vector<PurchaseOrder> orders = SavedList<PurchaseOrder>(preparedFile).items();
    const SavedList<std::string> late(file);
    for (const std::string& event : late.items()) {
        Transaction payment = readTransactionEvent(event);
        if (payment.state != "purchased" || payment.identifier.empty() ||
            std::ranges::find(taken, payment.identifier) != taken.end()) {
            continue;
        }
        taken.push_back(payment.identifier);
        const auto order =
            std::ranges::find(orders.rbegin(), orders.rend(), payment.productIdentifier, &PurchaseOrder::productId);
        // One whose order is gone is still a payment: the book keeps it, though no order can be claimed for it.
        if (order != orders.rend()) {
            payment.order = protocol::toText(*order);
            orders.erase(std::next(order).base());
        }
        book.keep(payment);
    }
}

} // namespace

void takeOverEarlierPayments(UnfinishedPayments& book, const fs::path& directory) {
    const fs::path paidFile = directory / "paidOrders.json";
    const fs::path lateFile = directory / "latePayments.json";
    const fs::path preparedFile = directory / "preparedOrders.json";
    std::error_code error;
    if (!fs::exists(paidFile, error) && !fs::exists(lateFile, error)) {
        return;
    }
    takeLatePayments(book, lateFile, preparedFile, takePaidOrders(book, paidFile));
    // Only once the book holds them on the disk: a kill before then takes them over again, and the book keeps each
    // payment once.
    if (book.canKeep()) {
        for (const fs::path& file : {paidFile, lateFile, preparedFile}) {
            fs::remove(file, error);
        }
    }
}

} // namespace torvane
