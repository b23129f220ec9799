/*
 * The command line of the baker: it checks the arguments, then either bakes a directory of sources
 * or writes a contact sheet of one file as a PNG. Errors go to stderr and make the exit status a
 * failure, as does a call that matches neither form, which prints the usage.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "baker/ContactSheet.h"
#include "baker/Oven.h"
#include "base/Files.h"
#include "base/Strings.h"

namespace {

using namespace torvane;

constexpr std::string_view usage = R"(Usage:
  torvane-baker bake ART OUTPUT CACHE    bakes the sources; TORVANE_BAKE_CACHE overrides CACHE, and
                                         TORVANE_BAKE_JOBS sets the number of threads
  torvane-baker show FILE OUT.png [2]    a contact sheet of an .svg source or a baked .atlas, 2 for twice the size
)";

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : fallback;
}

int bake(const std::string& art, const std::string& output, const std::string& cache) {
    // hardware_concurrency() may return 0 if the number is unknown; the Oven uses at least one
    // thread in that case.
    const int threads = parseInt(environment("TORVANE_BAKE_JOBS", "")).value_or(std::thread::hardware_concurrency());
    const baker::BakeReport report = baker::bake({art, output, environment("TORVANE_BAKE_CACHE", cache), threads});
    // The threads finish in any order, and a source is often baked at several densities.
    for (const std::string& error : std::set(report.errors.begin(), report.errors.end())) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int show(const std::filesystem::path& file, const std::string& output, int zoom) {
    try {
        // Anything that does not end in exactly ".svg" is read as an atlas. Both functions need
        // the same signature for this choice to compile.
        const auto sheetOf = file.extension() == ".svg" ? baker::sourceSheet : baker::atlasSheet;
        writeFile(output, sheetOf(file, zoom).png());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int count, char** values) {
    const std::vector<std::string> words(values + 1, values + count);
    if (words.size() == 4 && words[0] == "bake") {
        return bake(words[1], words[2], words[3]);
    }
    // The zoom is accepted only as a literal 2; another fourth word leads to the usage text.
    if ((words.size() == 3 || (words.size() == 4 && words[3] == "2")) && words[0] == "show") {
        return show(words[1], words[2], words.size() == 4 ? 2 : 1);
    }
    fmt::print(stderr, "{}", usage);
    return EXIT_FAILURE;
}
