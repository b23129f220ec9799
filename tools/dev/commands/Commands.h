#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace torvane {
class Engine;
}

/// The commands of torvane-dev, a file to each. They return the program's exit status.
namespace torvane::dev {

/// How a driven game looks.
struct Look {
    std::string language = "English";
    Vec2 contentSize{1136, 640};
};

/// Lists every name in the resources that does not resolve.
int check();

/// The faults of the levels, and the texts, pictures and sounds that the catalogue names but the resources lack.
std::vector<std::string> checkCatalog(Engine& engine);

/// Contact sheets of all the art, and of the figures in the outfits that battles give them.
void writeContactSheets(const std::filesystem::path& directory);

/// Saves `<name>.png` of each shot whose name contains one of `only`, or of all.
int shots(const std::filesystem::path& directory, const Look& look, const std::vector<std::string>& only);

/// Plays the commands of `input`, one to a line. `account` is a sample stage or "none".
int drive(const std::string& account, const Look& look, std::istream& input);
std::string driveHelp();

struct FightOptions {
    std::string level; ///< "2-14"
    bool isElite = false;
    bool isIdle = false;
    double strength = 1; ///< A factor on the recommended power.
    uint64_t seed = 1;
    std::filesystem::path shots; ///< Where a picture goes every five seconds, if anywhere.
};
/// Has the scripted player fight a level; the last line is a JSON object of how it ended.
int fight(const FightOptions& options, const Look& look);

/// Has the scripted player fight each level of these worlds, or of all, once. Throws when a battle does not end.
int playLevels(const std::vector<int>& worlds);

/// Prints how hard each level of these worlds, or of all, is; the last line is a JSON object of the sums. Fails when
/// a level is too hard for its recommended power, or when most are won by a player far below it.
int balance(const std::vector<int>& worlds);

/// Has a new player finish the tutorial and win these first chapters through the screens, upgrading between levels
/// and waiting for action points on the game's clock; the last line is a JSON object of the battles and game days.
int playThrough(int chapters);

/// Prints the figures of these benchmarks, or of all; the last line is a JSON object of them.
int bench(const std::vector<std::string>& parts);
std::vector<std::string> benchParts();

/// The option of `bench` with which a fresh copy of the program prints the milliseconds from its own start to the login
/// screen's first frame, and nothing else: the screens benchmark times the start in such copies.
inline constexpr const char* ownStartFlag = "--own-start";
int benchOwnStart();

/// Each benchmark adds its own figures.
using Figures = std::map<std::string, double>;
void benchScreens(Figures& figures);
void benchMemory(Figures& figures);
void benchBattle(Figures& figures);

} // namespace torvane::dev
