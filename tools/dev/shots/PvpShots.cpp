#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots pvpShots() {
    return {};
}

} // namespace torvane::dev
