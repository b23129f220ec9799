#pragma once

#include <functional>
#include <string_view>

#include "engine/Owner.h"
#include "services/RuntimeEnvironment.h"

namespace torvane {

/// Starts the analytics part of the service wrapper, where it has one. No build has, and the game does not start this.
class GameAnalytics {
public:
    using Part = std::function<void(std::string_view action)>;

    explicit GameAnalytics(const RuntimeEnvironment& re, Part part = {})
        : part_(re.isSimulator || re.isChina ? Part() : std::move(part)) {}

    void init() const { callIfSet(part_, "init"); }

private:
    Part part_;
};

} // namespace torvane
