#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace torvane {

struct Settings;

/// What the command line asks for.
struct LaunchOptions {
    std::filesystem::path dataDirectory;
    /// "HOST" or "HOST:PORT". When neither this nor the settings name a server, the game starts its own.
    std::string server;
    Vec2 windowSize{1136, 640};
    bool fullscreen = false;
};

/// Reads "1136x640".
std::optional<Vec2> parseSize(std::string_view text);

/// Takes the login server from "HOST" or "HOST:PORT". Throws std::invalid_argument for anything else.
void useServer(Settings& settings, std::string_view address);

/// Plays in a window until it is closed. What keeps the game from running is thrown, with a message for the player.
void play(const LaunchOptions& launch);

} // namespace torvane
