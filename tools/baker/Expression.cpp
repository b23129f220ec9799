/*
 * Evaluates the expressions that stand in drawing sources, and reads colours and lists.
 * substitute() finds the $name and {...} places in a text and passes what is in braces to
 * evaluate(), whose Parser computes the result while it reads, without building a tree. Values
 * travel between the steps as text: toNumber() and toColour() read them where an operation needs
 * it, and toText() writes the result back in a fixed form. Variables and gradients come from the
 * ExpressionContext, so no state is kept here between calls.
 */
#include "baker/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "base/Strings.h"

namespace torvane::baker {

namespace {

using Arguments = std::vector<std::string>;

/// Shadows lean towards plum and lights towards cream, which keeps a shaded colour from going grey.
constexpr std::string_view shadowColour = "#2a1238";
constexpr std::string_view lightColour = "#fffbe6";

bool isNameCharacter(char character) {
    // Where char is signed, a UTF-8 byte is negative, and isalnum() is undefined for such a value
    // without the cast.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text)) {
        return *number;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

std::string toText(double number) {
    // Four decimals hide binary noise, so 0.1 + 0.2 gives "0.3" and equals a written 0.3 when
    // compared as text. Adding 0.0 turns a negative zero into plain "0".
    return fmt::format("{:.7g}", std::round(number * 1e4) / 1e4 + 0.0);
}

std::string toText(const Colour& colour) {
    std::string text = "#";
    for (const double channel : colour) {
        text += fmt::format("{:02x}", std::clamp(std::lround(channel), 0L, 255L));
    }
    // The text has nine characters here, so its last two are the alpha. An opaque #ff8800ff
    // becomes #ff8800.
    return text.ends_with("ff") ? text.substr(0, 7) : text;
}

std::string mix(std::string_view from, std::string_view to, double amount) {
    Colour colour = toColour(from);
    const Colour other = toColour(to);
    for (size_t channel = 0; channel < colour.size(); ++channel) {
        // Alpha is mixed too. The amount is not limited to 0..1; toText() clamps whatever
        // overshoots. Half way from #000000 to #ffffff is 127.5, which rounds to #808080.
        colour[channel] = std::lerp(colour[channel], other[channel], amount);
    }
    return toText(colour);
}

/// The side away from the light. Weak channels lose more than strong ones, so that skin and gold stay warm.
std::string deepen(std::string_view text) {
    constexpr Colour filter{0.86, 0.8, 0.84, 1};
    constexpr double richness = 1.3;
    Colour colour = toColour(text);
    for (size_t channel = 0; channel < 3; ++channel) {
        // The power takes more from low channels: a green of 255 falls to 204, but one of 128
        // falls to 83. Alpha is outside the loop and stays as it was.
        colour[channel] = 255 * std::pow(colour[channel] / 255, richness) * filter[channel];
    }
    return toText(colour);
}

/// Colours spread evenly, unless a number before one gives its place.
std::string gradientStops(const Arguments& arguments) {
    const auto colours = std::ranges::count_if(arguments, [](const auto& text) { return !parseNumber(text); });
    std::string stops;
    std::optional<double> place;
    double index = 0;
    for (const std::string& argument : arguments) {
        if (parseNumber(argument)) {
            place = toNumber(argument);
            continue;
        }
        // Three colours land at 0, 0.5 and 1. In "#fff, 0.3, #888, #000" the second goes to 0.3
        // and still counts, so the last stays at 1. The inner max() avoids dividing by zero for a
        // single colour.
        stops += fmt::format(R"(<stop offset="{:.4g}" stop-color="{}"/>)",
                             place.value_or(index / std::max(colours - 1.0, 1.0)), toText(toColour(argument)));
        // A place serves one colour; the next is spread evenly again.
        place.reset();
        ++index;
    }
    return stops;
}

/// Recursive descent over values that are all text; an operator reads them as numbers when it must.
class Parser {
public:
    Parser(std::string_view text, const ExpressionContext& context) : rest_(text), context_(context) {}

    std::string whole() {
        std::string value = comparison();
        // The grammar stops quietly at what it can't continue, so leftovers are caught here. That
        // includes a second comparison, as in 1 == 1 == 1.
        if (!trim(rest_).empty()) {
            throw std::runtime_error(fmt::format("unexpected \"{}\" in an expression", rest_));
        }
        return value;
    }

private:
    bool take(std::string_view token) {
        // Space is dropped even if the token is not there, so term() can read a word straight from
        // the start of rest_.
        rest_ = trim(rest_);
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void expect(std::string_view token) {
        if (!take(token)) {
            throw std::runtime_error(fmt::format("\"{}\" is missing in an expression", token));
        }
    }

    std::string comparison() {
        const std::string left = sum();
        if (take("==")) {
            // Equality compares text, which lets it work on names and colours. A literal keeps its
            // spelling: 1.0 == 1 gives "0", but 1.0 + 0 == 1 gives "1".
            return toText(left == sum());
        }
        if (take("!=")) {
            return toText(left != sum());
        }
        // This must come before ">", which would also match and leave the "=" behind.
        if (take(">=")) {
            return toText(toNumber(left) >= toNumber(sum()));
        }
        return take(">") ? toText(toNumber(left) > toNumber(sum())) : left;
    }

    std::string sum() {
        for (std::string value = product();;) {
            if (take("+")) {
                // The value so far is the left operand, so 10 - 4 - 3 is 6 - 3.
                value = toText(toNumber(value) + toNumber(product()));
            } else if (take("-")) {
                value = toText(toNumber(value) - toNumber(product()));
            } else {
                return value;
            }
        }
    }

    std::string product() {
        for (std::string value = term();;) {
            if (take("*")) {
                value = toText(toNumber(value) * toNumber(term()));
            } else if (take("/")) {
                value = toText(toNumber(value) / toNumber(term()));
            } else if (take("%")) {
                value = toText(std::fmod(toNumber(value), toNumber(term())));
            } else {
                return value;
            }
        }
    }

    std::string term() {
        if (take("-")) {
            // The sign binds to the next term alone, tighter than any operator between two values.
            return toText(-toNumber(term()));
        }
        if (take("(")) {
            std::string value = comparison();
            expect(")");
            return value;
        }
        if (take("'")) {
            // The text is copied as it stands, spaces included. There is no escape for a quote
            // inside it; if the closing one is missing, expect() throws.
            std::string text(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(text.size());
            expect("'");
            return text;
        }
        // The dollar sign is optional here: $size and size name the same variable.
        take("$");
        const auto end =
            std::ranges::find_if(rest_, [](char c) { return !isNameCharacter(c) && c != '.' && c != '#'; });
        const std::string word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        if (word.empty()) {
            throw std::runtime_error("a value is missing in an expression");
        }
        // Numbers and colours such as 0.5 or #fff pass through unread; a bad one is noticed when
        // an operation converts it.
        if (!std::isalpha(static_cast<unsigned char>(word[0]))) {
            return word;
        }
        return take("(") ? call(word, arguments()) : context_.variable(word);
    }

    Arguments arguments() {
        Arguments values;
        do {
            // At least one argument is read, so empty brackets fail in term() with a missing
            // value.
            values.push_back(comparison());
        } while (take(","));
        expect(")");
        return values;
    }

    std::string call(const std::string& name, const Arguments& values) const {
        const auto text = [&](size_t index) -> const std::string& {
            // The check sits in the accessor, so a function complains just about arguments that it
            // really asks for. Surplus ones are mostly ignored.
            if (index >= values.size()) {
                throw std::runtime_error(fmt::format("{}() needs more arguments", name));
            }
            return values[index];
        };
        const auto number = [&](size_t index) { return toNumber(text(index)); };
        constexpr double radians = std::numbers::pi / 180;
        if (name == "shade" || name == "light") {
            const bool dark = name == "shade";
            return mix(text(0), dark ? shadowColour : lightColour, values.size() > 1 ? number(1) : dark ? 0.25 : 0.4);
        }
        if (name == "deep") {
            return deepen(text(0));
        }
        if (name == "mix") {
            return mix(text(0), text(1), values.size() > 2 ? number(2) : 0.5);
        }
        if (name == "alpha") {
            Colour colour = toColour(text(0));
            // The second argument runs from 0 to 1: alpha(#fff, 0.5) gives #ffffff80.
            colour[3] = 255 * number(1);
            return toText(colour);
        }
        if (name == "down" || name == "across") {
            // An SVG linear gradient runs from left to right by default, so only "down" has to
            // turn it.
            return context_.gradient("linearGradient", name == "down" ? R"( x2="0" y2="1")" : "",
                                     gradientStops(values));
        }
        if (name == "radial") {
            return context_.gradient("radialGradient", "", gradientStops(values));
        }
        if (name == "pick") {
            // Choices count from 1, as values[0] is the number itself; anything lower picks the
            // first, and a fraction is cut off. The choices have been evaluated already, so a
            // gradient among those not picked has been added too.
            return text(static_cast<size_t>(std::max(number(0), 1.0)));
        }
        if (name == "min" || name == "max") {
            return toText(name == "min" ? std::min(number(0), number(1)) : std::max(number(0), number(1)));
        }
        if (name == "sin" || name == "cos") {
            return toText(name == "sin" ? std::sin(number(0) * radians) : std::cos(number(0) * radians));
        }
        if (name == "floor") {
            return toText(std::floor(number(0)));
        }
        throw std::runtime_error(fmt::format("there is no function {}()", name));
    }

    std::string_view rest_;
    const ExpressionContext& context_;
};

} // namespace

Colour toColour(std::string_view text) {
    // This wraps round for an empty text, which the test for "#" then rejects before the count
    // matters.
    const size_t digits = text.size() - 1;
    if (!text.starts_with('#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour such as #3478d8", text));
    }
    const size_t width = digits > 4 ? 2 : 1;
    Colour colour{0, 0, 0, 255};
    for (size_t channel = 0; channel < digits / width; ++channel) {
        // A short digit stands for a doubled one: 4 * 17 is 68, or 0x44. Without alpha digits the
        // channel keeps its 255.
        colour[channel] =
            std::stoi(std::string(text.substr(1 + channel * width, width)), nullptr, 16) * (width == 1 ? 17 : 1);
    }
    return colour;
}

std::string evaluate(std::string_view expression, const ExpressionContext& context) {
    return Parser(expression, context).whole();
}

std::string substitute(std::string_view text, const ExpressionContext& context) {
    std::string result;
    for (size_t start; (start = text.find_first_of("${")) != text.npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start);
        size_t length = 2;
        if (text.starts_with("$$")) {
            result += '$';
        } else if (text[0] == '$') {
            // A name ends at a dot here, unlike in an expression, so "$x.5" is the variable x
            // followed by ".5".
            length = std::find_if_not(text.begin() + 1, text.end(), isNameCharacter) - text.begin();
            result += context.variable(text.substr(1, length - 1));
        } else if ((length = text.find('}') + 1) > 0) {
            // find() gave npos if there is no "}", and adding 1 made that 0. In "w{2*3}px" the
            // length is 5 and "2*3" is evaluated, giving "w6px". The first "}" closes, even one
            // inside quotes.
            result += evaluate(text.substr(1, length - 2), context);
        } else {
            throw std::runtime_error("a \"{\" is not closed");
        }
        // Moving past the whole piece means that an inserted value is not scanned for further
        // names.
        text.remove_prefix(length);
    }
    return result += text;
}

std::vector<std::string> words(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    std::vector<std::string> pieces;
    for (size_t end = 0, start; (start = text.find_first_not_of(space, end)) != text.npos;) {
        // After the last word this is npos; substr() then takes the rest, and the next search
        // finds nothing and ends the loop.
        end = text.find_first_of(space, start);
        pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

std::vector<double> numbers(std::string_view text, size_t count) {
    std::vector<double> values;
    for (const std::string& word : words(text)) {
        values.push_back(toNumber(word));
    }
    if (values.size() != count) {
        throw std::runtime_error(fmt::format("\"{}\" should be {} numbers", text, count));
    }
    return values;
}

} // namespace torvane::baker
