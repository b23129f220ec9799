#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots battleShots() {
    return {};
}

} // namespace torvane::dev
