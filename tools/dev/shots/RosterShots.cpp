#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots rosterShots() {
    return {};
}

} // namespace torvane::dev
