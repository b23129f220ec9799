/*
 * Command line for the pose and line-up sheets. It takes the command and the output path from the
 * first two words and reads the rest, in any order, as options or patterns. The skeletons that
 * match go to writePoses or writeLineUp in a single call. A wrong command prints the usage, and an
 * exception its message, both to stderr with a failing exit code.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "base/Strings.h"
#include "sheets/Sheets.h"

namespace {

using namespace torvane;

constexpr std::string_view usage = R"(Usage:
  torvane-sheets poses OUT.png PATTERN... [zoom=1.5] [only=run,attack]    a row of poses for each animation
  torvane-sheets line OUT.png PATTERN... [zoom=1.5] [only=attack]         skeletons side by side
A pattern names baked skeletons: soldier1_lv1, 'monster*', 'effects/*'.
)";

} // namespace

int main(int count, char** values) {
    const std::vector<std::string> words(values + 1, values + count);
    if (words.size() < 3 || (words[0] != "poses" && words[0] != "line")) {
        fmt::print(stderr, "{}", usage);
        return EXIT_FAILURE;
    }
    try {
        sheets::SheetOptions options;
        std::vector<std::string> skeletons;
        for (auto word = words.begin() + 2; word != words.end(); ++word) {
            // Without an = sign, find gives npos and adding 1 wraps to 0, so value is the whole
            // word; the pattern branch does not use it.
            const std::string value = word->substr(word->find('=') + 1);
            if (word->starts_with("zoom=")) {
                options.zoom = parseNumber(value).value_or(1);
            } else if (word->starts_with("only=")) {
                options.animations = split(value, ',');
            } else if (const auto found = sheets::findSkeletons(*word); !found.empty()) {
                // Keeps the order of the patterns; a skeleton that two of them match is entered
                // twice.
                skeletons.insert(skeletons.end(), found.begin(), found.end());
            } else {
                throw std::runtime_error(fmt::format("no baked skeleton matches {}", *word));
            }
        }
        (words[0] == "poses" ? sheets::writePoses : sheets::writeLineUp)(skeletons, words[1], options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
