#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane::catalog {

enum class StorySide { Left, Right };

/// The speaker of a stranger's line. It is shown as it stands; every other speaker is a language key.
inline constexpr std::string_view unknownSpeaker = "???";

struct StoryLine {
    StorySide side = StorySide::Left;
    std::string portrait; ///< A frame of the story atlas: role and mood, as in "hero1_cry".
    std::string speaker;
    std::string text; ///< A language key.
};

/// A short scene between two portraits.
struct Dialogue {
    std::string role1; ///< The left portrait as it opens.
    std::string role2;
    std::vector<StoryLine> lines;
};

} // namespace torvane::catalog
