#pragma once

#include <string>

namespace torvane {

class Random;

/// A player's name made of the words of resources/Data/RandomNames.json. It may be longer than a name is allowed to be.
/// Throws FileError.
std::string randomName(const std::string& language, Random& random);

} // namespace torvane
