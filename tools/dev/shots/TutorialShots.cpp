#include "dev/shots/Shots.h"

namespace torvane::dev {

Shots tutorialShots() {
    return {};
}

} // namespace torvane::dev
