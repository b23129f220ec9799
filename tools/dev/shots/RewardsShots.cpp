#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots rewardsShots() {
    return {};
}

} // namespace torvane::dev
