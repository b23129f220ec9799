#pragma once

#include <memory>

#include "shell/App.h"
#include "shell/AppOptions.h"

namespace torvane {

/// A game with every screen in its table, and none entered yet.
std::unique_ptr<App> makeGame(AppOptions options);

void enterFirstScene(App& app);

} // namespace torvane
