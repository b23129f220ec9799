#pragma once

#include <cstdlib>

#include "base/Strings.h"

namespace torvane {

/// A count that is small in the suite and as large as a long run asks for: the variable's value when it is set.
inline int longRunCount(const char* variable, int inTheSuite) {
    const char* value = std::getenv(variable);
    return value && *value ? parseInt(value).value_or(inTheSuite) : inTheSuite;
}

} // namespace torvane
