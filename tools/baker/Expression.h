#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::baker {

using Variables = std::map<std::string, std::string, std::less<>>;

/// What an expression can ask of the drawing that it stands in.
struct ExpressionContext {
    /// The value of a variable. Throws if there is none.
    std::function<std::string(std::string_view name)> variable;
    /// Adds a gradient, given as markup without an id, and returns the paint that refers to it.
    std::function<std::string(std::string_view tag, const std::string& attributes, const std::string& stops)> gradient;
};

/// Red, green, blue and alpha, from 0 to 255.
using Colour = std::array<double, 4>;

/// Reads a colour such as "#3478d8". Throws std::runtime_error.
Colour toColour(std::string_view text);

/// Evaluates arithmetic, comparisons and the colour functions of docs/art.md. Throws std::runtime_error.
std::string evaluate(std::string_view expression, const ExpressionContext& context);

/// Replaces each `$name` and `{expression}` in a text by its value. `$$` is a dollar sign.
std::string substitute(std::string_view text, const ExpressionContext& context);

/// The pieces of a text between runs of white space.
std::vector<std::string> words(std::string_view text);

/// The numbers of a list such as "0 0 20 10". Throws unless there are `count` of them.
std::vector<double> numbers(std::string_view text, size_t count);

} // namespace torvane::baker
