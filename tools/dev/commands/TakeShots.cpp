/*
 * Turns the chosen entries of allShots() into PNG files, each staged by take() in a Driver of its
 * own. A shot that throws is reported on stderr and counted as not taken, so the rest still run
 * but the exit code becomes a failure.
 */
#include <fmt/format.h>

#include "base/Strings.h"
#include "dev/commands/Commands.h"
#include "dev/shots/Shots.h"

namespace torvane::dev {

namespace {

// Takes the shot by value, because the look overwrites its language and content size.
bool take(Shot shot, const std::filesystem::path& directory, const Look& look) {
    shot.options.language = look.language;
    shot.options.contentSize = look.contentSize;
    const std::filesystem::path file = directory / (shot.name + ".png");
    try {
        Driver game(shot.options);
        shot.stage(game);
        game.shot(file);
        fmt::print("{}\n", file.string());
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} failed: {}\n", shot.name, error.what());
        return false;
    }
}

} // namespace

int shots(const std::filesystem::path& directory, const Look& look, const std::vector<std::string>& only) {
    Shots chosen = allShots();
    std::erase_if(chosen, [&](const Shot& shot) {
        // Without names nothing is erased; with several, matching one is enough to stay.
        return !only.empty() && std::ranges::none_of(only, [&](const auto& part) { return contains(shot.name, part); });
    });
    if (chosen.empty()) {
        throw std::invalid_argument("no shot has such a name");
    }
    ensureWritableDirectory(directory);
    const auto taken = std::ranges::count_if(chosen, [&](const Shot& shot) { return take(shot, directory, look); });
    return taken == std::ssize(chosen) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace torvane::dev
