#pragma once

#include <string>

namespace torvane::ui {

/// At most 14 significant digits in the shortest form, so that (1.3 - 1) * 100 reads "30".
std::string plainNumber(double value);

/// The same with a comma between groups of three digits: "-1,234,567.5".
std::string numToEngilshNum(double value);

} // namespace torvane::ui
