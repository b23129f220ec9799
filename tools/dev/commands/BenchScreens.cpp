#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "dev/commands/Commands.h"
#include "dev/shots/Shots.h"
#include "engine/Canvas.h"

namespace torvane::dev {

namespace {

constexpr int tours = 10;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Since the system started this process: loading the program and its libraries counts too. The system gives the start
/// in its clock ticks.
double millisecondsSinceStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The fields after the name, which may hold spaces, begin with the state, the third; the start is the 22nd.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    constexpr int fieldsBeforeStart = 19;
    for (int index = 0; index < fieldsBeforeStart; ++index) {
        fields >> field;
    }
    double startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    constexpr double msInSecond = 1000;
    return static_cast<double>(now.tv_sec) * msInSecond + static_cast<double>(now.tv_nsec) / 1e6 -
           startTicks * msInSecond / static_cast<double>(sysconf(_SC_CLK_TCK));
}

constexpr double kilobytesInOne = 1024;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kilobytesInOne;
}

double residentMegabytes() {
    std::ifstream file("/proc/self/statm");
    double allPages = 0;
    double residentPages = 0;
    file >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kilobytesInOne / kilobytesInOne;
}

/// Games in which every change of screen is measured: the middle one of their figures is a change's own, rather than a
/// moment in which the system held the game up.
constexpr int measuredGames = 3;

struct SceneChange {
    double ms = 0;
    std::string name;
};

/// How many of a screen's later frames are laid out to tell what any of its frames costs.
constexpr int laterFrames = 3;

/// Enters and draws every screen that the usual account can be shown directly, and gives each change in turn. A change
/// costs its frame the building of the screen and the loading of what it shows, beyond the laying out that any frame
/// has: the middle of the same screen's next few frames. Handing the frame to the renderer is left out. It does the
/// same work for every frame of a screen, yet the software renderer that draws into memory here spends over a hundred
/// milliseconds on it at twice the window's pixels, varying by tens of them from one frame to the next.
std::vector<SceneChange> tour(Driver& game) {
    std::vector<SceneChange> changes;
    Canvas& canvas = game.app().engine.canvas();
    Node& root = game.app().engine.root();
    const auto visit = [&](const SceneWrapper::Entry& screen, auto open) {
        if (!screen.name.empty()) {
            const double changeMs = millisecondsOf([&] {
                (game.app().scenes.*open)(screen.name, screen.params);
                canvas.layOut(root);
            });
            canvas.submit();
            std::array<double, laterFrames> laterMs{};
            for (double& ms : laterMs) {
                ms = millisecondsOf([&] { canvas.layOut(root); });
            }
            std::ranges::nth_element(laterMs, laterMs.begin() + laterFrames / 2);
            changes.push_back({changeMs - laterMs[laterFrames / 2], screen.name});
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
            // A hero's presentation belongs to no scene, so it would stay over every later one: touch it away, as a
            // player does.
            if (game.isShown("newHero.greeting")) {
                game.tapAt(game.app().engine.centre());
                game.settle();
            }
        }
    }
    game.network().clearLog();
    game.sounds.clear();
    return changes;
}

/// Fresh processes whose start is timed: the middle one of their figures is the start's own.
constexpr int measuredStarts = 3;

/// Starts a fresh copy of this program, which times its own start to the login screen's first frame.
double freshStartMs() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::array<std::string, 3> words{"torvane-dev", "bench", ownStartFlag};
    std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), "Cannot start a fresh copy of the program");
    }
    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t count = 0; (count = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<size_t>(count));
    }
    close(ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("A fresh copy of the program ended with status {:#x}", status));
    }
    const std::string_view figure = std::string_view(output).substr(0, output.find_last_not_of('\n') + 1);
    double ms = 0;
    const auto [end, error] = std::from_chars(figure.data(), figure.data() + figure.size(), ms);
    if (error != std::errc() || end != figure.data() + figure.size()) {
        throw std::runtime_error(fmt::format("A fresh copy printed {:?} rather than its start", output));
    }
    return ms;
}

} // namespace

int benchOwnStart() {
    const Driver start(DriverOptions{.account = std::nullopt});
    start.draw();
    fmt::print("{:.3f}\n", millisecondsSinceStart());
    return EXIT_SUCCESS;
}

void benchScreens(Figures& figures) {
    std::array<double, measuredStarts> starts{};
    for (double& ms : starts) {
        ms = freshStartMs();
    }
    std::ranges::nth_element(starts, starts.begin() + measuredStarts / 2);
    figures["startup_ms"] = starts[measuredStarts / 2];

    std::vector<std::vector<SceneChange>> games;
    for (int count = 0; count < measuredGames; ++count) {
        Driver game;
        games.push_back(tour(game));
    }
    SceneChange slowest;
    for (size_t index = 0; index < games.front().size(); ++index) {
        std::array<double, measuredGames> ms{};
        std::ranges::transform(games, ms.begin(), [index](const auto& changes) { return changes.at(index).ms; });
        std::ranges::nth_element(ms, ms.begin() + measuredGames / 2);
        if (ms[measuredGames / 2] > slowest.ms) {
            slowest = {ms[measuredGames / 2], games.front()[index].name};
        }
    }
    fmt::print("The slowest screen to change to is {}\n", slowest.name);
    figures["scene_change_ms"] = slowest.ms;
}

/// The memory at rest after the last tour, against that after the first, grows with a leak or a cache without bound.
/// The peak, which is higher whenever a large picture comes in while the kept ones fill their budget, is the highest of
/// all.
void benchMemory(Figures& figures) {
    Driver game;
    double firstResident = 0;
    double resident = 0;
    for (int count = 1; count <= tours; ++count) {
        tour(game);
        resident = residentMegabytes();
        fmt::print("After tour {:2}: {:.1f} MB resident, {:.1f} MB at the peak so far\n", count, resident,
                   peakMegabytes());
        if (count == 1) {
            firstResident = resident;
        }
    }
    figures["peak_mb"] = peakMegabytes();
    figures["growth_mb"] = resident - firstResident;
}

} // namespace torvane::dev
