#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

/// An order for a product of the store: sent to be prepared, answered with its `id`, and sent again, with the
/// store's confirmation, to be credited.
struct PurchaseOrder : Record {
    std::optional<Id> id;
    Id playerId = 0;
    Id groupId = 0;
    std::string channel;
    std::string action;
    std::string productId;
    /// The product id at first, then the transaction's signature.
    std::string note;
    /// The price, as shown.
    std::string amount;

    /// The product's place in the list, from 1.
    std::optional<int> priceLevel;
    std::optional<std::string> receipt;
    std::optional<std::string> transactionId;
    std::optional<bool> monthCard;

    void fields(Fields& field);
};

} // namespace torvane::protocol
