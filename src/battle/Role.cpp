/*
 * Keeps the hit points of a unit or building and tells the missions and waves when a hit lowers
 * them. A hit enters through damaged and ends in onHurt or in the death action; healing enters
 * through cured, which refuses a role at 0.
 */
#include "battle/Role.h"

#include "base/Numbers.h"
#include "battle/Battle.h"
#include "battle/Effects.h"

namespace torvane::battle {

namespace {

constexpr double bodyRemovalMs = 10;

} // namespace

Role::Role(Battle& battle, const Sheet& sheet)
    : Group(battle.engine()),
      id(sheet.id),
      roleType(sheet.roleType),
      defendStyle(sheet.defendStyle),
      bloodBarOffset(sheet.bloodBarOffset),
      hp(sheet.hp),
      battle_(battle),
      maxHp_(sheet.hp) {
    name = sheet.name;
}

void Role::damaged(const Hit& hit) {
    if (!isBodyActive() || isDead()) {
        return;
    }
    // A negative factor counts as 0, so it cannot turn a hit into healing. A hit of 30 at a factor
    // of 0.5 takes 15; at -1 it shows a 0 and ends there.
    const double amount = roundNearest(hit.amount * std::max(0.0, damageFactor()));
    showNumber(*this, amount, hit.isCrit ? NumberKind::Critical : NumberKind::Damage);
    if (amount <= 0) {
        return;
    }
    hp = std::max(0.0, hp - amount);
    if (bloodbar) {
        bloodbar->isVisible = hp > 0;
        bloodbar->set(hp);
    }
    if (hp > 0) {
        battle_.missions.reportHp(*this);
        battle_.waves.reportHp(*this);
        onHurt(hit);
    } else {
        playAction(Action::Die);
        // A building's fall is never reported as a magic kill.
        battle_.missions.reportDeath(*this, hit.isMagic && !isBuilding());
        battle_.waves.reportDeath(*this);
    }
}

void Role::cured(double amount) {
    if (!isBodyActive() || hp <= 0) {
        return;
    }
    amount = roundNearest(amount);
    showNumber(*this, amount, NumberKind::Cure);
    hp = std::min(maxHp_, hp + amount);
    if (bloodbar) {
        bloodbar->set(hp);
    }
    // Exact equality works because std::min returns maxHp_ itself once the healing reaches it.
    if (hp == maxHp_) {
        hideBloodBar();
        onFullyCured();
    }
}

void Role::hideBloodBar() {
    if (bloodbar) {
        bloodbar->isVisible = false;
    }
}

void Role::removeBodySoon() {
    battle_.timers().after(*this, bodyRemovalMs, [this] { body.remove(); });
}

} // namespace torvane::battle
