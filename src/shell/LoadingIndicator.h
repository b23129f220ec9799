#pragma once

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace torvane {

/// The spinner that covers the screen and takes every touch while a request is out. Requests show it by themselves.
class LoadingIndicator final : public Group {
public:
    static constexpr double defaultTimeoutMs = 15'000;

    explicit LoadingIndicator(Engine& engine);

    /// Shows do not nest: each restarts the one time-out, and one hide() ends them all.
    void show(double timeoutMs = defaultTimeoutMs);
    void hide();

private:
    Timer timeout_;
};

} // namespace torvane
