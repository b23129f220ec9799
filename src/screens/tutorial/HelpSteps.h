#pragma once

#include <span>
#include <string_view>
#include <variant>

namespace torvane {

struct ServerData;

/// One press that the tutorial asks for.
struct HelpStep {
    /// A control on an overlay belongs to the scene beneath it.
    std::string_view scene;
    /// A number names a row of the screen's list, which is first scrolled into view.
    std::variant<std::string_view, int> key;
    /// A language key. Without one the guide stays away.
    std::string_view text;
    /// The next step waits for the screen to say that its control has arrived.
    bool hold = false;
    /// Follows the text.
    std::string_view suffix;
    /// Set when this step and the next fetch a gift that is given once. A player who has strayed, as after a lost
    /// battle, may have it already; the next step's control would then never come, so both are left out.
    bool (*isGiftTaken)(const ServerData&) = nullptr;
    /// Set in a guide when a press may not do what the step asks, as a full team takes no soldier. The step counts
    /// once this holds, pressed or not; a press before then is offered again.
    bool (*isDone)(const ServerData&) = nullptr;
};

using HelpSteps = std::span<const HelpStep>;

inline constexpr int lastHelpStage = 3;

/// A stage of the main tutorial; empty when there is no such stage. A player who has logged in at it (`isResumed`)
/// begins in the main menu, and may first have to be led to where it starts.
HelpSteps stageSteps(int stage, bool isResumed);

/// The guide to a feature, by the key of its button in the main menu, or to "elite" or "s1", which the server switches
/// on. Empty for any other name.
HelpSteps guideSteps(std::string_view name);

/// The buttons of the main menu that have a guide.
inline constexpr std::string_view guidedFeatures[] = {"pvpBtn", "mineBtn", "expeditionBtn", "bossBtn", "challengeBtn"};

} // namespace torvane
