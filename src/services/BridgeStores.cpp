#include "services/BridgeStores.h"

#include <fmt/format.h>

#include "client/LocalSave.h"
#include "client/ServerData.h"
#include "client/ServerLink.h"

namespace torvane {

namespace {

EventListener decoding(Store::TransactionListener listener) {
    return [listener = std::move(listener)](const std::string& event) { listener(readTransactionEvent(event)); };
}

} // namespace

void AmazonStore::init(TransactionListener listener) {
    listener_ = decoding(std::move(listener));
    bridge_.initIAP();
}

void AmazonStore::purchase(const catalog::Product& product) {
    bridge_.purchase(listener_, product.id);
}

void AmazonStore::finishTransaction(const Transaction& transaction) {
    if (!transaction.receiptId.empty()) {
        bridge_.notifyFulfillment(transaction.receiptId);
    }
}

void ChannelOrder::fields(protocol::Fields& field) {
    field("appUserId", appUserId);
    field("channelUid", channelUid);
    field("appUserName", appUserName);
    field("productId", productId);
    field("productName", productName);
    field("moneyAmount", moneyAmount);
    field("accessToken", accessToken);
    field("baseUrl", baseUrl);
    field("appOrderId", appOrderId);
}

void ChinaStore::init(TransactionListener listener) {
    listener_ = decoding(std::move(listener));
}

void ChinaStore::purchase(const catalog::Product& product) {
    const AccountRecord& account = link_.game.account;
    bridge_.purchase(listener_, protocol::toText(ChannelOrder{.appUserId = account.userId,
                                                              .channelUid = account.channelUId,
                                                              .appUserName = account.userName,
                                                              .productId = product.id,
                                                              .productName = product.name,
                                                              .moneyAmount = fmt::format("{:.2f}", product.price),
                                                              .accessToken = link_.serverData.channelAccessCode,
                                                              .baseUrl = link_.gameServerBaseUrl(),
                                                              .appOrderId = link_.serverData.orderId}));
}

} // namespace torvane
