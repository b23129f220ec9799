/*
 * Turns a launch request into a running game. The settings are loaded from the data directory,
 * overridden by a server from the command line and, when they still name no host, pointed at a
 * server started in this process. The engine options and the game are built from the result, so a
 * step that changes the settings has to come before makeGame.
 */
#include "app/Launch.h"

#include <fmt/format.h>

#include <random>

#include "app/DirectoryLock.h"
#include "app/DisplayConfig.h"
#include "app/StartUp.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "server/LocalServer.h"

namespace torvane {

namespace {

constexpr int highestPort = 65535;
constexpr int shortestSide = 160;
constexpr int longestSide = 16384;

std::optional<int> parseWithin(std::string_view text, int low, int high) {
    const std::optional<int> number = parseInt(text);
    // An empty number compares below every int, so the first test already turns it away.
    return number >= low && number <= high ? number : std::nullopt;
}

EngineOptions windowedEngine(const LaunchOptions& launch, const Settings& settings) {
    const DisplayConfig display =
        displayConfigFor(settings.device.model, launch.fullscreen ? desktopSize() : launch.windowSize);
    return {.contentSize = display.contentSize,
            .imageVariants = display.imageVariants,
            .window = WindowOptions{.title = "Torvane",
                                    .width = static_cast<int>(launch.windowSize.x),
                                    .height = static_cast<int>(launch.windowSize.y),
                                    .fullscreen = launch.fullscreen,
                                    .icon = "images/appIcon.png"},
            .documentsDirectory = launch.dataDirectory,
            .seed = std::random_device()()};
}

} // namespace

std::optional<Vec2> parseSize(std::string_view text) {
    const std::vector<std::string> sides = split(text, 'x');
    if (sides.size() != 2) {
        return std::nullopt;
    }
    // "1136x640" gives Vec2(1136, 640), while "100x640" gives nothing, because 100 is below
    // shortestSide.
    const std::optional<int> width = parseWithin(sides[0], shortestSide, longestSide);
    const std::optional<int> height = parseWithin(sides[1], shortestSide, longestSide);
    return width && height ? std::optional(Vec2(*width, *height)) : std::nullopt;
}

void useServer(Settings& settings, std::string_view address) {
    const std::vector<std::string> parts = split(address, ':');
    const std::optional<int> port = parts.size() == 2 ? parseWithin(parts[1], 1, highestPort) : protocol::defaultPort;
    // The settings are written only after this check, so a throw leaves them as they were. A port
    // of 70000 is above highestPort, comes back empty and ends here.
    if (parts.empty() || parts.size() > 2 || parts[0].empty() || !port) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a server's HOST or HOST:PORT", address));
    }
    settings.host = parts[0];
    settings.port = *port;
}

void play(const LaunchOptions& launch) {
    ensureWritableDirectory(launch.dataDirectory);
    // The directory must exist before it can be locked, and the lock is held before the settings
    // are read. Declared ahead of the server and the game, it is released after both are gone.
    const DirectoryLock lock(launch.dataDirectory);
    Settings settings = Settings::load(launch.dataDirectory);
    if (!launch.server.empty()) {
        useServer(settings, launch.server);
    }

    const SystemClock clock;
    std::optional<server::LocalServer> ownServer;
    if (settings.host.empty()) {
        ownServer.emplace(clock,
                          server::ServerOptions{.dataDirectory = launch.dataDirectory, .seed = std::random_device()()});
        // The game reaches its own server over loopback, at the port that listen returns.
        settings.host = "127.0.0.1";
        settings.port = ownServer->listen();
    }

    const auto app =
        makeGame({.engine = windowedEngine(launch, settings), .settings = settings, .locale = systemLocale()});
    enterFirstScene(*app);
    app->engine.run();
}

} // namespace torvane
