/*
 * Maps a mail, and the reward nested in it, to and from JSON.
 */
#include "protocol/Mail.h"

namespace torvane::protocol {

void MailReward::fields(Fields& field) {
    field("coin", coin);
    field("diamond", diamond);
    field("pvpCoin", pvpCoin);
    field("name", name);
    // Left out while 0, unlike the three amounts above, which are written even then.
    field.sparse("count", count);
}

void Mail::fields(Fields& field) {
    field("id", id);
    field("messageType", messageType);
    field("showDate", showDate);
    field.sparse("content", content);
    field.sparse("messageContent", messageContent);
    field("messageReward", messageReward);
}

} // namespace torvane::protocol
