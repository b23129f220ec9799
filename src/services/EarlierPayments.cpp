#include "services/EarlierPayments.h"

#include <algorithm>

#include "protocol/Purchase.h"
#include "services/UnfinishedPayments.h"

namespace torvane {

namespace {

namespace fs = std::filesystem;
using protocol::PurchaseOrder;

/// A paid order waited there for the server's answer, with the store's confirmation in its fields.
void takePaidOrders(UnfinishedPayments& book, const fs::path& file) {
    const SavedList<PurchaseOrder> paid(file);
    for (const PurchaseOrder& order : paid.items()) {
        if (order.transactionId && !order.transactionId->empty()) {
            book.keep({.state = "purchased",
                       .productIdentifier = order.productId,
                       .receipt = order.receipt.value_or(""),
                       .identifier = *order.transactionId,
                       .signature = order.note,
                       .order = protocol::toText(order)});
        }
    }
}

/// A payment to be confirmed late had no order of its own: it was for the newest prepared order of its product.
void takeLatePayments(UnfinishedPayments& book, const fs::path& file, const fs::path& preparedFile) {
    const SavedList<PurchaseOrder> prepared(preparedFile);
    const std::vector<PurchaseOrder>& orders = prepared.items();
    const SavedList<std::string> late(file);
    for (const std::string& event : late.items()) {
        Transaction payment = readTransactionEvent(event);
        const auto order =
            std::ranges::find(orders.rbegin(), orders.rend(), payment.productIdentifier, &PurchaseOrder::productId);
        if (payment.state == "purchased" && !payment.identifier.empty() && order != orders.rend()) {
            payment.order = protocol::toText(*order);
            book.keep(payment);
        }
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
    takePaidOrders(book, paidFile);
    takeLatePayments(book, lateFile, preparedFile);
    // Only once the book holds them on the disk: a kill before then takes them over again, and the book keeps each
    // payment once.
    if (book.canKeep()) {
        for (const fs::path& file : {paidFile, lateFile, preparedFile}) {
            fs::remove(file, error);
        }
    }
}

} // namespace torvane
