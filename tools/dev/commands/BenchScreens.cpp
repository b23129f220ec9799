#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>

#include "dev/commands/Commands.h"
#include "dev/shots/Shots.h"

namespace torvane::dev {

namespace {

constexpr int tours = 10;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double peakMegabytes() {
    constexpr double kilobytesInOne = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kilobytesInOne;
}

struct SceneChange {
    double ms = 0;
    std::string name;
};

/// Enters and draws every screen that the usual account can be shown directly, and gives the slowest to build.
SceneChange tour(Driver& game) {
    SceneChange slowest;
    const auto visit = [&](const SceneWrapper::Entry& screen, void (SceneWrapper::*open)(std::string, ScreenParams)) {
        if (!screen.name.empty()) {
            const double ms = millisecondsOf([&] { (game.app().scenes.*open)(screen.name, screen.params); });
            slowest = ms > slowest.ms ? SceneChange{ms, screen.name} : slowest;
            game.settle();
        }
    };
    for (const Shot& shot : allShots()) {
        if (!shot.play && !shot.options.prepare && shot.options.account == DriverOptions().account) {
            game.gotoScene(blankScene);
            visit(shot.scene, &SceneWrapper::gotoScene);
            visit(shot.overlay, &SceneWrapper::showOverlay);
            game.wait(shot.waitMs);
            game.draw();
        }
    }
    game.network().clearLog();
    game.sounds.clear();
    return slowest;
}

} // namespace

void benchScreens(Figures& figures) {
    std::optional<Driver> game;
    figures["startup_ms"] = millisecondsOf([&] {
        game.emplace(DriverOptions{.account = std::nullopt});
        game->draw();
    });

    game.emplace();
    const SceneChange slowest = tour(*game);
    fmt::print("The slowest screen to build is {}\n", slowest.name);
    figures["scene_change_ms"] = slowest.ms;
    figures["peak_mb"] = peakMegabytes();
    for (int count = 1; count < tours; ++count) {
        tour(*game);
    }
    figures["growth_mb"] = peakMegabytes() - figures["peak_mb"];
}

} // namespace torvane::dev
