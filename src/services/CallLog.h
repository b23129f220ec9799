#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

namespace torvane {

/// The latest calls that reached the stand-ins of the outside services, each as "name(first, second)". It never holds a
/// key, and goes nowhere.
class CallLog {
public:
    void record(std::string_view name, std::initializer_list<std::string_view> arguments = {});

    const std::deque<std::string>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::deque<std::string> entries_;
};

} // namespace torvane
