#pragma once

// What a journey test needs: the driver, the game's services and the usual matchers.

#include <gmock/gmock.h>

#include "dev/driver/Driver.h"
#include "shell/Screen.h"

namespace torvane::dev {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

} // namespace torvane::dev
