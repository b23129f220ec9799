#include "ui/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane::ui {

std::string plainNumber(double value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.14g}", value + 0.0);
}

std::string numToEngilshNum(double value) {
    constexpr size_t groupSize = 3;
    std::string text = plainNumber(value);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    size_t end = std::min(text.find_first_not_of("0123456789", firstDigit), text.size());
    while (end - firstDigit > groupSize) {
        end -= groupSize;
        text.insert(end, ",");
    }
    return text;
}

} // namespace torvane::ui
