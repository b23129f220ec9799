#pragma once

#include <functional>
#include <vector>

#include "battle/Role.h"

namespace torvane::battle {

/// The unseen box by which a unit or a shooter knows who is in reach.
class AttackSensor final : public Group {
public:
    /// Makes a sensor for the bodies of one side. Its owner moves and removes it.
    static AttackSensor& create(Battle& battle, Vec2 position, Vec2 halfSize, catalog::Side seen);

    using Group::Group;

    /// In the order of first contact. It may hold roles that have gone since.
    std::vector<Handle<Role>> inRangeTargets;

    /// When set, asked as a role comes into reach whether to list it.
    std::function<bool(const Role&)> accepts;

    /// Forgets the roles that are gone, dead or sneaking.
    void dropLost();

    /// The first listed role that can still be hit and, when `attacker` is given, is ahead of it.
    Role* getValidTarget(const Role* attacker = nullptr) const;

    /// The first listed role, whatever its state; null when it has gone.
    Role* first() const { return inRangeTargets.empty() ? nullptr : inRangeTargets.front().get(); }

    /// Of the roles that can be hit, the closest one ahead.
    Role* nearestAhead(const Role& attacker) const;

private:
    void getTargets(bool hasBegun, Role& role);
};

} // namespace torvane::battle
