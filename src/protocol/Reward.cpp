/*
 * Lists the names under which a reward and a calendar day are read and written. A day runs the
 * reward's list first, so a field added there reaches the calendar too.
 */
#include "protocol/Reward.h"

namespace torvane::protocol {

void RewardItem::fields(Fields& field) {
    field("coins", coins);
    field("diamond", diamond);
    field.sparse("pvpCoins", pvpCoins);
    field.sparse("actions", actions);
    field.sparse("sweepCount", sweepCount);
    field.sparse("equipmentType", equipmentType);
    field.sparse("herotype", herotype);
    field.sparse("soldierType", soldierType);
    field.sparse("equiomentQuality", equiomentQuality);
    field("soulCount", soulCount);
}

void SignDay::fields(Fields& field) {
    RewardItem::fields(field);
    field("vip", vip);
}

} // namespace torvane::protocol
