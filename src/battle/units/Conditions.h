#pragma once

#include <vector>

#include "battle/AttackRoll.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "ui/SpineEditor.h"

namespace torvane::battle {

class Unit;

/// The slow, the ward and the aura buffs that lie on a unit, with their effects and icons. They never write to the
/// unit's stats: it multiplies its record's by these factors, so whatever ends leaves no trace.
class Conditions {
public:
    explicit Conditions(Unit& unit) : unit_(unit) {}

    double speedFactor() const;
    double powerFactor() const;
    double cooldownFactor() const;
    double critBonus() const;

    /// Negative under a ward.
    double damageFactor() const;

    /// Replaces any slow that is running.
    void slowDown(Slow slow);
    void cancelSlow();
    bool isSlowed() const { return slowTimer_.isActive(); }

    /// Makes the unit immune for a time. A unit that is warded already starts its time again and keeps its effect.
    void ward(double seconds, const ui::SkeletonSource& effect);

    /// Buffs of one kind do not add up: the first stays until any aura of the kind takes it back.
    void applyBuff(const catalog::HaloParam& param);
    void takeBackBuff(catalog::HaloType type);

private:
    struct Buff {
        catalog::HaloParam param;
        Handle<Group> icon;
    };

    const Buff* find(catalog::HaloType type) const;
    double valueOf(catalog::HaloType type, double otherwise = 1) const;
    void updatePace();
    void layOutIcons();

    Unit& unit_;
    std::vector<Buff> buffs_;
    double slowFactor_ = 1;
    double appliedPace_ = 1;
    Timer slowTimer_;
    Timer wardTimer_;
    Handle<Node> slowEffect_;
    Handle<Node> wardEffect_;
};

} // namespace torvane::battle
