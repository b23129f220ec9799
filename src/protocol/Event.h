#pragma once

#include "protocol/Record.h"

namespace torvane::protocol {

enum class EventType { Invite = 1, Double = 2, Consume = 3 };

/// The reward of an event's tier, and the progress made so far.
struct EventTier : Record {
    int coin = 0;
    int diamonds = 0;
    int finishCount = 0;

    void fields(Fields& field);
};

/// A running event of the activity overlay. One with several tiers has a record for each.
struct GameEvent : Record {
    EventType eventType = EventType::Double;
    /// Its first and last day.
    std::string strStart;
    std::string strEnd;
    /// The tier's target.
    std::string content;
    EventTier obj;
    std::string inviteCode;

    void fields(Fields& field);
};

using EventList = std::vector<GameEvent>;

} // namespace torvane::protocol
