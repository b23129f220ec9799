#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots accountShots() {
    return {};
}

} // namespace torvane::dev
