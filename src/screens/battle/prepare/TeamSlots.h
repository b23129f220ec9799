#pragma once

#include <string>
#include <vector>

#include "shell/Action.h"

namespace torvane {

class App;
class UnitIcon;

/// A soldier that the level lends the player, who does not have it: it looks like one of the team, with a tag that says
/// so in place of its level.
void showLent(App& app, UnitIcon& icon);

/// The row of places at the foot of team preparation: one for the hero, and five for soldiers, numbered from 0. It only
/// shows the team; the screen changes it.
class TeamSlots {
public:
    static constexpr size_t count = 5;

    TeamSlots(App& app, Group& row) : app_(app), row_(row) {}

    std::function<void(size_t slot)> onSoldierTouched;
    Action onLockTouched;

    void showHero(const std::string& name);
    void showSoldiers(const std::vector<std::string>& names);

    /// Locks all but the first `open` slots.
    void showLocks(size_t open);

    /// Moves a soldier's icon between a cell of the grid and a slot. One that has flown out is gone.
    void flyIn(size_t slot, const std::string& name, const Node& cell, Action onArrived);
    void flyOut(size_t slot, const Node& cell, Action onArrived);

private:
    Group& soldierSlot(size_t slot) const;
    Node& addSoldier(size_t slot, const std::string& name);

    App& app_;
    Group& row_;
};

} // namespace torvane
