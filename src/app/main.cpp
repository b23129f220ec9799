/*
 * Reads the command line into LaunchOptions and plays until the game ends. The options write
 * straight into launch and window, whose starting values serve as the defaults, so both must
 * outlive the parser. An exception from any step becomes one line on the error stream and a
 * failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

#include "app/Launch.h"
#include "base/Files.h"
#include "protocol/Envelope.h"

int main(int argc, char** argv) {
    using namespace torvane;

    try {
        LaunchOptions launch{.dataDirectory = defaultDataDirectory()};
        std::string window = "1136x640";

        CLI::App commandLine("Torvane, a castle-defence game", "torvane");
        // The title screen shows the version that the servers are told.
        commandLine.set_version_flag("--version",
                                     fmt::format("Torvane {} (Version {})", TORVANE_VERSION, protocol::version));
        commandLine.add_option("--server", launch.server, "Play on this server in place of the game's own")
            ->type_name("HOST[:PORT]");
        commandLine.add_option("--data-dir", launch.dataDirectory, "Where the save and the accounts are kept")
            ->type_name("DIR")
            ->capture_default_str();
        commandLine.add_option("--window", window, "The size of the window")
            ->type_name("WxH")
            ->capture_default_str()
            ->check([](const std::string& size) { return parseSize(size) ? "" : "expected a size such as 1136x640"; });
        commandLine.add_flag("--fullscreen", launch.fullscreen, "Fill the screen");
        // This macro returns from main by itself for --help, --version and bad arguments, so none
        // of them reaches play.
        CLI11_PARSE(commandLine, argc, argv);
        // There is a value here: the check has refused unreadable sizes, and the default lies
        // within the limits.
        launch.windowSize = *parseSize(window);

        play(launch);
    } catch (const std::exception& error) {
        std::cerr << "torvane: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
