/*
 * Pairs the lucky draw's state and reply with their JSON keys.
 */
#include "protocol/Draw.h"

namespace torvane::protocol {

void DrawState::fields(Fields& field) {
    field("coinTime", coinTime);
    field("diamondTime", diamondTime);
    field("coinCount", coinCount);
}

void DrawReply::fields(Fields& field) {
    // Hidden by this override, the base's keys need an explicit call.
    ProgressUpdate::fields(field);
    field("data", data);
    field("award", award);
}

} // namespace torvane::protocol
