/*
 * Declares the command line of the developers' tool with CLI11 and runs the chosen command.
 * Options are bound by reference to locals of runCommands(), parse() fills them and then calls the
 * subcommand's callback, and the callback leaves its result in status. Those locals must therefore
 * live until parse() has returned. main() turns an exception that escapes a command into a message
 * and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/Launch.h"
#include "dev/commands/Commands.h"

using namespace torvane;

namespace {

// The options keep a reference to look, so the caller's object must outlive the parsing.
void addLookOptions(CLI::App& command, dev::Look& look) {
    command.add_option("--lang", look.language, "The language")
        ->check(CLI::IsMember({"English", "Chinese", "TraditionalChinese"}));
    // CLI11 checks the value before it calls the function, so parseSize() sees only the sizes
    // listed here. A size added to the list must be one that parseSize() can read, as its result
    // is dereferenced unchecked.
    command
        .add_option_function<std::string>(
            "--size", [&look](const std::string& size) { look.contentSize = *parseSize(size); }, "The content area")
        ->check(CLI::IsMember({"1136x640", "960x640", "1024x768"}));
}

int runCommands(int argc, char** argv) {
    CLI::App commandLine("Tools for the developers of Torvane", "torvane-dev");
    // Exactly one subcommand must be given, so at most one callback writes status.
    commandLine.require_subcommand(1);
    int status = EXIT_SUCCESS;
    std::filesystem::path directory;
    dev::Look look;

    commandLine.add_subcommand("check", "Prove that every name in the resources resolves")->callback([&] {
        status = dev::check();
    });

    CLI::App& sheets = *commandLine.add_subcommand("sheets", "Save contact sheets of every skeleton and atlas");
    sheets.add_option("DIR", directory, "Where the pictures go")->required();
    // Sets no status, so this command fails only by an exception.
    sheets.callback([&] { dev::writeContactSheets(directory); });

    std::vector<std::string> only;
    CLI::App& shots = *commandLine.add_subcommand("shots", "Save a picture of each screen, overlay and popup");
    shots.add_option("DIR", directory, "Where the pictures go")->required();
    shots.add_option("--only", only, "Only the shots whose names contain one of these")->type_name("NAME");
    addLookOptions(shots, look);
    shots.callback([&] { status = dev::shots(directory, look, only); });

    // The default has to be set before capture_default_str(), which copies the current value into
    // the help text.
    std::string account = "mid";
    CLI::App& drive = *commandLine.add_subcommand("drive", "Play the game without a window, by typed commands");
    drive.add_option("--account", account, "The sample account; with none the game starts at its login screen")
        ->capture_default_str()
        ->check(CLI::IsMember({"none", "new", "start", "mid", "late"}));
    addLookOptions(drive, look);
    drive.footer(dev::driveHelp());
    drive.callback([&] { status = dev::drive(account, look, std::cin); });

    dev::FightOptions fight;
    CLI::App& battle = *commandLine.add_subcommand("battle", "Have a scripted player fight a level");
    battle.add_option("W-L", fight.level, "The world and the level")->required();
    battle.add_flag("--elite", fight.isElite, "The elite version");
    battle.add_flag("--idle", fight.isIdle, "Nobody plays");
    battle.add_option("--strength", fight.strength, "A factor on the recommended power")->capture_default_str();
    battle.add_option("--seed", fight.seed, "The seed of chance")->capture_default_str();
    battle.add_option("--shots", fight.shots, "Save a picture every five seconds")->type_name("DIR");
    addLookOptions(battle, look);
    battle.callback([&] { status = dev::fight(fight, look); });

    // Shared by levels and balance, which works because only one subcommand runs. It stays empty
    // when no world is named.
    std::vector<int> worlds;
    CLI::App& levels = *commandLine.add_subcommand("levels", "Have the scripted player fight every level once");
    levels.add_option("WORLD", worlds, "Only these worlds");
    levels.callback([&] { status = dev::playLevels(worlds); });

    CLI::App& balance = *commandLine.add_subcommand("balance", "Measure how hard every level is");
    balance.add_option("WORLD", worlds, "Only these worlds");
    balance.callback([&] { status = dev::balance(worlds); });

    int chapters = 1;
    CLI::App& playthrough =
        *commandLine.add_subcommand("playthrough", "Have a new player win the campaign through the screens alone");
    playthrough.add_option("CHAPTERS", chapters, "How many chapters")->capture_default_str();
    playthrough.callback([&] { status = dev::playThrough(chapters); });

    std::vector<std::string> parts;
    CLI::App& bench = *commandLine.add_subcommand("bench", "Measure speed and memory");
    CLI::Option* const partOption =
        bench.add_option("PART", parts, "Only these parts")->check(CLI::IsMember(dev::benchParts()));
    bool isOwnStart = false;
    // The empty group hides the flag from the help, and excludes() makes it an error to give it
    // together with parts.
    bench.add_flag(dev::ownStartFlag, isOwnStart, "Only time this copy's own start")->group("")->excludes(partOption);
    bench.callback([&] { status = isOwnStart ? dev::benchOwnStart() : dev::bench(parts); });

    try {
        // The callbacks run inside parse(). A request for help arrives as a ParseError too, for
        // which exit() prints the text and returns 0; other exceptions pass on to main().
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return runCommands(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "torvane-dev: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
