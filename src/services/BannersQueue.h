#pragma once

#include <vector>

#include "engine/Scheduler.h"
#include "services/Advertising.h"

namespace torvane {

/// Lets banner networks take turns, one interval each.
class BannersQueue final : public Owner {
public:
    static constexpr int defaultIntervalSeconds = 10;

    /// Those of the banners that are initialised join, in this order. The rotation begins paused.
    BannersQueue(Scheduler& plainTimers, const std::vector<Banner*>& banners,
                 int intervalSeconds = defaultIntervalSeconds);

    /// Stopping it hides every banner.
    void slideshow(bool isRunning);

private:
    void turn();

    std::vector<Banner*> banners_;
    Timer timer_;
    size_t turns_ = 0;
    bool isRunning_ = false;
};

} // namespace torvane
