#pragma once

#include "services/NativeBridges.h"
#include "services/Store.h"

namespace torvane {

class ServerLink;

/// The Amazon bridge as a store.
class AmazonStore final : public Store {
public:
    explicit AmazonStore(AmazonCall& bridge) : bridge_(bridge) {}

    void init(TransactionListener listener) override;
    void purchase(const catalog::Product& product, const std::string& order) override;
    void finishTransaction(const Transaction& transaction) override;

private:
    AmazonCall& bridge_;
    TransactionListener listener_;
};

/// What a channel's payment is told about a purchase.
struct ChannelOrder : protocol::Record {
    protocol::Id appUserId = 0;
    std::string channelUid;
    std::string appUserName;
    std::string productId;
    std::string productName;
    std::string moneyAmount;
    std::string accessToken;
    std::string baseUrl;
    std::optional<protocol::Id> appOrderId;

    void fields(protocol::Fields& field);
};

/// The payment of a China store's channel as a store. It pays for the order that was prepared last.
class ChinaStore final : public Store {
public:
    ChinaStore(GoogleCall& bridge, const ServerLink& link) : bridge_(bridge), link_(link) {}

    void init(TransactionListener listener) override;
    void purchase(const catalog::Product& product, const std::string& order) override;
    bool canLoadProducts() const override { return false; }

private:
    GoogleCall& bridge_;
    const ServerLink& link_;
    TransactionListener listener_;
};

} // namespace torvane
