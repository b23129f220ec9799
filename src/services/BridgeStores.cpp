/*
 * Fits two native payment bridges to the common store interface. Each store keeps the listener
 * from init and hands it to the bridge with the order at every purchase, so init has to come
 * first.
 */
#include "services/BridgeStores.h"

#include <fmt/format.h>

#include "client/LocalSave.h"
#include "client/ServerData.h"
#include "client/ServerLink.h"

namespace torvane {

void AmazonStore::init(TransactionListener listener) {
    listener_ = std::move(listener);
    bridge_.initIAP();
}

void AmazonStore::purchase(const catalog::Product& product, const std::string& order) {
    bridge_.purchase(StampedListener{listener_, order}, product.id);
}

void AmazonStore::finishTransaction(const Transaction& transaction) {
    // Without a receipt id there is nothing to report as fulfilled.
    if (!transaction.receiptId.empty()) {
        bridge_.notifyFulfillment(transaction.receiptId);
    }
}

void ChannelOrder::fields(protocol::Fields& field) {
    // These names are the keys of the text passed to the channel's payment, so they must stay as
    // the receiver expects them.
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
    listener_ = std::move(listener);
}

void ChinaStore::purchase(const catalog::Product& product, const std::string& order) {
    const AccountRecord& account = link_.game.account;
    // Account, access code and order id are read at the moment of purchase. The appOrderId comes
    // from the server data, not from the order argument, so the order must be prepared there
    // beforehand. The price is sent as text with two decimals: 6 becomes 6.00.
    bridge_.purchase(StampedListener{listener_, order},
                     protocol::toText(ChannelOrder{.appUserId = account.userId,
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
