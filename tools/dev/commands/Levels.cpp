/*
 * Plays catalogue levels with the scripted player to see whether they can be won and how hard they
 * are. One command plays each level once and prints the result; the other measures each level over
 * several seeds and strengths, prints a row and sums the rows into a verdict. Both choose levels
 * through the same filter and fight through the same function, which builds a new game for each
 * battle.
 */
#include <fmt/format.h>

#include <algorithm>

#include "catalog/Catalog.h"
#include "dev/commands/Commands.h"
#include "dev/driver/ScriptedPlayer.h"

namespace torvane::dev {

namespace {

constexpr int seedCount = 5;
constexpr int winsWanted = 3;
constexpr int allStars = 3;

/// The factors on the recommended power at which three stars are tried for, in turn.
constexpr double strongerTeams[] = {1.5, 2, 3, 5};
constexpr double halfStrength = 0.5;

/// The levels before this one teach the game, and may be won by anyone.
constexpr catalog::MapId firstDemandingLevel{1, 7};

struct Level {
    catalog::MapId map;
    bool isElite = false;

    std::string name() const { return (isElite ? "elite " : "") + map.text(); }
    bool isDemanding() const { return !isElite && map.isCampaign() && map >= firstDemandingLevel; }
};

/// How a level went in all the ways it is played.
struct Row {
    int wins = 0;
    double seconds = 0;               ///< The mean of the wins.
    std::optional<double> threeStars; ///< The least strength that earned them.
    bool losesIdle = false;
    bool losesAtHalf = false;
};

bool isWon(const BattleReport& report) {
    return report.outcome == battle::Outcome::Win;
}

/// The levels that a player can choose, of these worlds or of all.
std::vector<Level> levelsOf(const std::vector<int>& worlds) {
    const catalog::Catalog catalog(resourceDirectory());
    std::vector<Level> levels;
    for (const bool isElite : {false, true}) {
        for (const auto& [map, record] : catalog.levels.all(isElite)) {
            const bool isSideBattle = map.world == catalog::eventWorld || map.world == catalog::towerPushWorld ||
                                      map.world == catalog::bossRushWorld;
            const bool isAsked = worlds.empty() || std::ranges::count(worlds, map.world) > 0;
            if (isAsked && (map.isCampaign() || (isSideBattle && !isElite))) {
                levels.push_back({map, isElite});
            }
        }
    }
    return levels;
}

/// Throws when the battle is never decided.
BattleReport play(const Level& level, uint64_t seed, double strength = 1, bool isIdle = false) {
    Driver game({.account = SampleStage::Start, .scene = blankScene, .seed = seed});
    enterLevel(game, level.map, level.isElite, strength);
    // Below the recommended power, or idle, a battle may come back with no outcome; otherwise that
    // throws.
    const BattleReport report = ScriptedPlayer(game, isIdle).play();
    // Nobody attacks an idle player who has outlasted the last wave.
    if (!report.outcome && !isIdle && strength >= 1) {
        throw std::runtime_error(fmt::format("{} does not end with seed {}", level.name(), seed));
    }
    return report;
}

// Takes the wins and their mean length from five seeds at the recommended power. The other trials
// use seed 1 alone, so a level costs at most 5 + 4 + 2 = 11 battles.
Row measure(const Level& level) {
    Row row;
    for (int seed = 1; seed <= seedCount; ++seed) {
        if (const BattleReport report = play(level, seed); isWon(report)) {
            // A running mean over the wins: after 80 s and 100 s it goes from 0 to 80, then to 80
            // + (100 - 80) / 2 = 90. A lost battle leaves it alone.
            row.seconds += (report.seconds - row.seconds) / ++row.wins;
            row.threeStars = report.stars == allStars ? 1 : row.threeStars;
        }
    }
    for (const double strength : strongerTeams) {
        // Once three stars are reached the test stops before play, so the smallest sufficient
        // factor stays and no further battles are fought.
        if (!row.threeStars && play(level, 1, strength).stars == allStars) {
            row.threeStars = strength;
        }
    }
    if (level.isDemanding()) {
        row.losesIdle = play(level, 1, 1, true).outcome == battle::Outcome::Lose;
        row.losesAtHalf = play(level, 1, halfStrength).outcome == battle::Outcome::Lose;
    }
    return row;
}

void print(const Level& level, const Row& row) {
    const auto loss = [&level](bool loses) { return !level.isDemanding() ? "" : loses ? "loses" : "holds"; };
    fmt::print("{:<12}{:>5}{:>9.0f}{:>9}{:>7}{:>7}\n", level.name(), row.wins, row.seconds,
               row.threeStars ? fmt::format("x{}", *row.threeStars) : "never", loss(row.losesIdle),
               loss(row.losesAtHalf));
    std::fflush(stdout);
}

} // namespace

int playLevels(const std::vector<int>& worlds) {
    for (const Level& level : levelsOf(worlds)) {
        // A lost level does not change the exit status, but an undecided one stops the run by the
        // exception from play.
        const BattleReport report = play(level, 1);
        fmt::print("{:<12}{:<5}{:>4.0f} s\n", level.name(), isWon(report) ? "win" : "lose", report.seconds);
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}

int balance(const std::vector<int>& worlds) {
    const std::vector<Level> levels = levelsOf(worlds);
    int tooHard = 0;
    int demanding = 0;
    int lostIdle = 0;
    int lostAtHalf = 0;
    fmt::print("{:<12}{:>5}{:>9}{:>9}{:>7}{:>7}\n", "level", "wins", "seconds", "3 stars", "idle", "half");
    for (const Level& level : levels) {
        const Row row = measure(level);
        print(level, row);
        // Too hard means fewer than 3 wins in 5, or no three stars even at 5 times the recommended
        // power.
        tooHard += row.wins < winsWanted || !row.threeStars;
        demanding += level.isDemanding();
        lostIdle += row.losesIdle;
        lostAtHalf += row.losesAtHalf;
    }
    fmt::print("{{\"levels\":{},\"too_hard\":{},\"demanding\":{},\"lost_idle\":{},\"lost_at_half\":{}}}\n",
               levels.size(), tooHard, demanding, lostIdle, lostAtHalf);
    // Both counts must exceed half of the demanding levels, with the half rounded down: of 9, at
    // least 5 must be lost idle and at least 5 at half strength. With none demanding the
    // comparison 0 > 0 would fail, so that case passes by itself.
    const bool isDemandingEnough = demanding == 0 || std::min(lostIdle, lostAtHalf) > demanding / 2;
    return tooHard == 0 && isDemandingEnough ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace torvane::dev
