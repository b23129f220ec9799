#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots storeShots() {
    return {};
}

} // namespace torvane::dev
