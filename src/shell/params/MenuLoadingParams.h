#pragma once

#include <string>

#include "shell/ScreenTable.h"

namespace torvane {

/// SceneMenuLoading: the screen that follows it, and what that is opened with.
struct MenuLoadingParams {
    std::string sceneName = "SceneMenu";
    ScreenParams params;
};

} // namespace torvane
