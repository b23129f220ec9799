/*
 * Turns the JSON text in which a store reports a purchase into a Transaction and back again.
 * Reading is lenient: absent fields keep their defaults, and text that cannot be read becomes a
 * failed transaction instead of an exception. The event text carries no order, so StampedListener
 * adds that after reading, before its listener is called.
 */
#include "services/Store.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "protocol/Record.h"

namespace torvane {

namespace {

// Leaves `value` as it was when the field is absent or null, so a Transaction keeps its empty
// strings and an error type of 0.
template <class T>
void read(const Json& record, const char* name, T& value) {
    if (record.contains(name) && !record[name].is_null()) {
        value = protocol::fromJson<T>(record[name]);
    }
}

} // namespace

Transaction readTransactionEvent(const std::string& json) {
    Transaction transaction;
    try {
        const Json record = Json::parse(json).at("transaction");
        read(record, "state", transaction.state);
        read(record, "productIdentifier", transaction.productIdentifier);
        read(record, "identifier", transaction.identifier);
        read(record, "signature", transaction.signature);
        read(record, "errorType", transaction.errorType);
        // A receipt may come as an object or as text. {"receiptId": "r1"} is kept whole as JSON
        // text in `receipt`, with "r1" in `receiptId`; a plain string leaves `receiptId` empty.
        if (record.contains("receipt") && record["receipt"].is_object()) {
            transaction.receipt = record["receipt"].dump();
            read(record["receipt"], "receiptId", transaction.receiptId);
        } else {
            read(record, "receipt", transaction.receipt);
        }
    } catch (const std::exception&) {
        // The library's message would quote the receipt.
        log::warning("A transaction event of the store cannot be read");
        // Set last, since a state such as "purchased" may have been read before a later field
        // threw.
        transaction.state = "failed";
    }
    return transaction;
}

// Unlike the event text, this form holds the order, from which UnfinishedPayments later tells
// whose payment it is.
void Transaction::fields(protocol::Fields& field) {
    field("state", state);
    field("productIdentifier", productIdentifier);
    field("receipt", receipt);
    field("receiptId", receiptId);
    field("identifier", identifier);
    field("signature", signature);
    field("errorType", errorType);
    field("order", order);
}

Transaction StampedListener::stamp(const std::string& event) const {
    Transaction transaction = readTransactionEvent(event);
    // Stamped after the reading, so an event that could not be read carries its order too.
    transaction.order = order;
    return transaction;
}

std::string writeTransactionEvent(const Transaction& transaction) {
    Json record{{"state", transaction.state},         {"productIdentifier", transaction.productIdentifier},
                {"receipt", transaction.receipt},     {"identifier", transaction.identifier},
                {"signature", transaction.signature}, {"errorType", transaction.errorType}};
    // Only the id goes back into the object. Reading the event again gives a `receipt` with that
    // one field, whatever else the first text held.
    if (!transaction.receiptId.empty()) {
        record["receipt"] = {{"receiptId", transaction.receiptId}};
    }
    return Json{{"transaction", record}}.dump();
}

} // namespace torvane
