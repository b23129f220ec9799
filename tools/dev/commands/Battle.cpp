/*
 * Plays one level with a scripted player and prints the result as a line of JSON. The game is
 * driven in slices of five seconds until the battle has an outcome or the limit is reached, with a
 * picture after each slice if a folder is given.
 */
#include <fmt/format.h>

#include "dev/commands/Commands.h"
#include "dev/driver/ScriptedPlayer.h"

namespace torvane::dev {

namespace {

constexpr int shotIntervalSeconds = 5;
constexpr int limitSeconds = 600;

const char* resultOf(const BattleReport& report) {
    if (!report.outcome) {
        return "timeout";
    }
    return report.outcome == battle::Outcome::Win ? "win" : "lose";
}

} // namespace

int fight(const FightOptions& options, const Look& look) {
    const std::optional<catalog::MapId> map = catalog::MapId::parse(options.level);
    if (!map || map == catalog::prologueMap) {
        throw std::runtime_error(fmt::format("\"{}\" is not a level that can be won or lost", options.level));
    }
    Driver game({.account = SampleStage::Start,
                 .scene = blankScene,
                 .language = look.language,
                 .contentSize = look.contentSize,
                 .seed = options.seed});
    enterLevel(game, *map, options.isElite, options.strength);

    ScriptedPlayer player(game, options.isIdle);
    BattleReport report;
    // Hands over the running total, 5, 10 and so on up to 600, rather than the length of a slice.
    // The slice that brings the outcome still gets its picture.
    for (int seconds = shotIntervalSeconds; !report.outcome && seconds <= limitSeconds;
         seconds += shotIntervalSeconds) {
        report = player.play(seconds);
        if (!options.shots.empty()) {
            std::filesystem::create_directories(options.shots);
            game.shot(options.shots / fmt::format("{}-{:03}.png", options.level, seconds));
        }
    }
    fmt::print("{{\"result\":\"{}\",\"stars\":{},\"seconds\":{:.1f}}}\n", resultOf(report), report.stars,
               report.seconds);
    // A defeat or a timeout is a result too, so only the printed line tells them apart.
    return EXIT_SUCCESS;
}

} // namespace torvane::dev
