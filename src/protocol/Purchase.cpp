/*
 * Maps a store order to and from JSON with one list for every stage of the order.
 */
#include "protocol/Purchase.h"

namespace torvane::protocol {

void PurchaseOrder::fields(Fields& field) {
    // While empty it is left out, as are the optionals at the end.
    field("id", id);
    field("playerId", playerId);
    field("groupId", groupId);
    field("channel", channel);
    field("action", action);
    field("productId", productId);
    field("note", note);
    field("amount", amount);
    field("priceLevel", priceLevel);
    field("receipt", receipt);
    field("transactionId", transactionId);
    field("monthCard", monthCard);
}

} // namespace torvane::protocol
