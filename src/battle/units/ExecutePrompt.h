#pragma once

#include <functional>

#include "ui/SpineEditor.h"

namespace torvane::battle {

class Battle;

/// The button over a weakened enemy with which the player has the hero finish it. It goes when it is pressed. It moves
/// on the plain timers, so that a tutorial can pause the battle on it.
class ExecutePrompt final : public Group {
public:
    ExecutePrompt(Engine& engine, Battle& battle, std::function<void()> execute);

    /// The touch target.
    ui::SkeletonObject& mainPoint;

    /// Called first, at every touch event.
    std::function<void()> eventFunc;

private:
    void bob(Node& arrow, double toY, double thenY);
};

} // namespace torvane::battle
