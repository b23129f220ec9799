/*
 * Evaluates by recursive descent straight from the text, without building a tree: sum calls
 * product, product calls factor, and factor goes back to sum for brackets, which is what makes *
 * and / bind tighter. The functions share one reading position, rest_, and each eats its
 * characters from the front of it.
 */
#include "ui/Expression.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace torvane::ui {

namespace {

class Evaluator {
public:
    Evaluator(std::string_view expression, const std::map<char, double>& variables)
        : expression_(expression), rest_(expression), variables_(variables) {}

    double whole() {
        const double value = sum();
        // Leftover characters, as in "1+2)", are refused here. So is "1/0", because the slash
        // itself only yields an infinity.
        require(rest_.empty() && std::isfinite(value));
        return value;
    }

private:
    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                // Folding as it goes groups from the left: 10-4-3 is 3, not 9.
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) {
            // The minus binds to the next factor alone, so -2*3 is (-2)*3 and --2 is 2.
            return -factor();
        }
        if (take('(')) {
            const double value = sum();
            require(take(')'));
            return value;
        }
        for (const auto& [letter, value] : variables_) {
            if (take(letter)) {
                return value;
            }
        }
        return number();
    }

    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        require(error == std::errc());
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    bool take(char symbol) {
        const bool found = rest_.starts_with(symbol);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    void require(bool wellFormed) const {
        if (!wellFormed) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a number or a sum", expression_));
        }
    }

    // Kept whole for the error message, while rest_ shrinks.
    std::string_view expression_;
    std::string_view rest_;
    const std::map<char, double>& variables_;
};

} // namespace

double evaluate(std::string_view expression, const std::map<char, double>& variables) {
    return Evaluator(expression, variables).whole();
}

} // namespace torvane::ui
