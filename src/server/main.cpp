/*
 * Runs the local server until SIGINT or SIGTERM arrives. The main thread reads the options, blocks
 * the stop signals, starts the server and then just waits. An exception on the way is logged and
 * gives a failing exit status.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <random>

#include "base/Files.h"
#include "base/Log.h"
#include "server/LocalServer.h"

namespace {

constexpr int defaultPort = 9080;
// Port numbers have 16 bits.
constexpr int highestPort = 65535;

/// Blocks the signals that end the program. Threads started afterwards inherit that, so only `sigwait` sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    using namespace torvane;

    try {
        int port = defaultPort;
        std::string dataDirectory = defaultDataDirectory();
        CLI::App program("Torvane's login and game servers, on loopback.", "torvane-server");
        program.add_option("--port", port, "Port to listen on; 0 takes a free one")
            ->check(CLI::Range(0, highestPort))
            ->capture_default_str();
        program.add_option("--data-dir", dataDirectory, "Directory of the database")->capture_default_str();
        // The macro returns from main itself for help or a bad option, before anything is started.
        CLI11_PARSE(program, argc, argv);

        // Must precede the server, since a thread started with these signals unblocked could
        // receive one, and the whole process would end without cleanup.
        const sigset_t stopSignals = blockStopSignals();
        const SystemClock clock;
        // Declared after the clock it is given, so it is destroyed first.
        server::LocalServer server(clock, {.dataDirectory = dataDirectory, .seed = std::random_device()()});
        // Prints the port returned by listen, as a requested port of 0 does not tell which one was
        // taken.
        fmt::print("Listening on 127.0.0.1:{}\n", server.listen(port));
        // Output to a pipe is buffered, so without the flush a waiting parent process would not
        // see the line while main sleeps.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return EXIT_FAILURE;
    }
}
