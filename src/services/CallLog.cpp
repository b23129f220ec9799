/*
 * Formats each call as text and keeps the newest 500, removing the oldest entry before a further
 * one goes in.
 */
#include "services/CallLog.h"

#include <fmt/format.h>

namespace torvane {

void CallLog::record(std::string_view name, std::initializer_list<std::string_view> arguments) {
    constexpr size_t capacity = 500;
    if (entries_.size() == capacity) {
        entries_.pop_front();
    }
    entries_.push_back(fmt::format("{}({})", name, fmt::join(arguments, ", ")));
}

} // namespace torvane
