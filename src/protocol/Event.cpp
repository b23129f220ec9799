/*
 * Pairs activity events with their JSON keys; each event nests its tier's reward and progress as
 * one record under `obj`.
 */
#include "protocol/Event.h"

namespace torvane::protocol {

void EventTier::fields(Fields& field) {
    field("coin", coin);
    field("diamonds", diamonds);
    field("finishCount", finishCount);
}

void GameEvent::fields(Fields& field) {
    field("eventType", eventType);
    field("strStart", strStart);
    field("strEnd", strEnd);
    field("content", content);
    field("obj", obj);
    field.sparse("inviteCode", inviteCode);
}

} // namespace torvane::protocol
