#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Native.h"
#include "services/Settings.h"

namespace torvane {

/// All that a game takes from the world outside.
struct AppOptions {
    EngineOptions engine;
    Settings settings;
    /// Chooses the language of the first run.
    SystemLocale locale;
};

/// The language that a desktop with this locale starts in.
std::string languageFor(const SystemLocale& locale);

} // namespace torvane
