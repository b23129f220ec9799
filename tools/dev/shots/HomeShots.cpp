#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots homeShots() {
    return {};
}

} // namespace torvane::dev
