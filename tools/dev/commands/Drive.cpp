/*
 * Drives a game by text, one command to a line. Each line is trimmed, its first word is looked up
 * in a table, and the rest goes to that entry's function as a single argument. One game serves the
 * whole input, so each command starts from what the earlier ones left. Functions report bad input
 * by throwing; the loop prints the error, remembers the failure for the exit status and goes on
 * with the next line.
 */
#include <fmt/format.h>

#include <istream>

#include "base/Strings.h"
#include "dev/commands/Commands.h"
#include "dev/driver/Driver.h"

namespace torvane::dev {

namespace {

/// Exactly `count` numbers, or none at all.
std::vector<double> numbersIn(std::string_view text, size_t count) {
    // One word that is no number spoils the whole: with a count of 2, "100 20" gives both numbers,
    // while "hero1 20" and "100" give none. Callers read an empty result as no match, so the count
    // must be at least 1.
    std::vector<double> numbers;
    for (const std::string& word : split(text, ' ')) {
        const std::optional<double> number = parseNumber(word);
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers.size() == count ? numbers : std::vector<double>();
}

std::vector<double> requireNumbers(std::string_view text, size_t count) {
    std::vector<double> numbers = numbersIn(text, count);
    if (numbers.empty()) {
        throw std::invalid_argument(fmt::format("expected {} numbers", count));
    }
    return numbers;
}

Vec2 pointOf(const Driver& game, const std::string& target) {
    const std::vector<double> point = numbersIn(target, 2);
    return point.empty() ? game.centreOf(target) : Vec2(point[0], point[1]);
}

void tap(Driver& game, const std::string& target) {
    if (numbersIn(target, 2).empty()) {
        game.tap(target);
    } else {
        game.tapAt(pointOf(game, target));
    }
}

// Leaves the finger down, so that commands such as wait or shot can run before release ends the
// touch, at the same place or another.
void press(Driver& game, const std::string& target) {
    game.touch(TouchPhase::Began, pointOf(game, target));
}

void release(Driver& game, const std::string& target) {
    game.touch(TouchPhase::Ended, pointOf(game, target));
    game.settle();
}

void drag(Driver& game, const std::string& points) {
    const std::vector<double> numbers = requireNumbers(points, 4);
    game.drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

void key(Driver& game, const std::string& name) {
    const std::map<std::string, Key> keys{{"back", Key::Back},           {"enter", Key::Enter},   {"tab", Key::Tab},
                                          {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
                                          {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End}};
    if (!keys.contains(name)) {
        throw std::invalid_argument("there is no such key");
    }
    game.key(keys.at(name));
}

void printCentre(Driver& game, const std::string& path) {
    const Vec2 centre = game.centreOf(path);
    fmt::print("{:.0f} {:.0f}\n", centre.x, centre.y);
}

void printRequests(Driver& game, const std::string& urlPart) {
    for (const SentRequest& request : game.network().requests(urlPart)) {
        // The query is left out, as it holds the token; the login server's bodies hold passwords.
        const std::string_view body = contains(request.url, "/auth/") ? std::string_view() : request.body;
        // Without a '?' find gives npos, and substr then keeps the whole address.
        fmt::print("{} {} {}\n", request.method, request.url.substr(0, request.url.find('?')), body);
    }
}

struct Command {
    std::string_view name;
    std::string_view argument;
    void (*run)(Driver&, const std::string& argument);
};

using Argument = const std::string&;

// Both the lookup and the help read this table, in this order, so a new command needs only a new
// entry. The lambdas capture nothing, which lets them convert to plain function pointers.
constexpr Command commands[] = {
    {"tap", "NODE | X Y", tap},
    {"press", "NODE | X Y", press},
    {"release", "NODE | X Y", release},
    {"drag", "X Y X Y", drag},
    {"type", "TEXT", [](Driver& game, Argument text) { game.type(text); }},
    {"key", "back | enter | tab | backspace | ...", key},
    {"wait", "MS", [](Driver& game, Argument ms) { game.wait(requireNumbers(ms, 1)[0]); }},
    {"until", "SCREEN", [](Driver& game, Argument screen) { game.waitFor(screen); }},
    {"scene", "NAME", [](Driver& game, Argument name) { game.gotoScene(name); }},
    {"overlay", "NAME", [](Driver& game, Argument name) { game.showOverlay(name); }},
    {"fail", "URL-PART", [](Driver& game, Argument urlPart) { game.network().fail(urlPart); }},
    {"restart", "", [](Driver& game, Argument) { game.restart(); }},
    {"tree", "", [](Driver& game, Argument) { fmt::print("{}", game.tree()); }},
    {"texts", "", [](Driver& game, Argument) { fmt::print("{}\n", fmt::join(game.texts(), " | ")); }},
    {"where", "NODE", printCentre},
    {"requests", "[URL-PART]", printRequests},
    {"shot", "FILE", [](Driver& game, Argument file) { game.shot(file); }},
};

// Expects a trimmed line that is not empty. "tap 100 200" splits into "tap" and "100 200"; a line
// without a space, such as "tree", is all name and leaves the argument empty.
void run(Driver& game, std::string_view line) {
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) {
        throw std::invalid_argument("there is no such command");
    }
    command->run(game, std::string(trim(line.substr(name.size()))));
}

} // namespace

std::string driveHelp() {
    std::string help = "Commands, one to a line of the standard input:\n";
    for (const Command& command : commands) {
        help += fmt::format("  {} {}\n", command.name, command.argument);
    }
    return help;
}

int drive(const std::string& account, const Look& look, std::istream& input) {
    // Built outside the try below, so a game that cannot start ends the command instead of
    // counting as one failed line.
    Driver game(
        {.account = server::sampleStageNamed(account), .language = look.language, .contentSize = look.contentSize});
    int status = EXIT_SUCCESS;
    for (std::string line; std::getline(input, line);) {
        try {
            if (const std::string_view command = trim(line); !command.empty() && !command.starts_with('#')) {
                run(game, command);
            }
        } catch (const std::exception& error) {
            fmt::print("error: {}: {}\n", line, error.what());
            status = EXIT_FAILURE;
        }
        // Output to a pipe is buffered; flushing after each line lets a program at the other end
        // read the answer before it sends more.
        std::fflush(stdout);
    }
    return status;
}

} // namespace torvane::dev
