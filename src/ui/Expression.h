#pragma once

#include <map>
#include <string_view>

namespace torvane::ui {

/// The value of a sum such as `(W-960)/2+10`: numbers, one-letter variables, `+ - * /` and brackets, without blanks.
/// Throws std::invalid_argument.
double evaluate(std::string_view expression, const std::map<char, double>& variables);

} // namespace torvane::ui
