/*
 * Keeps a list of the roles touching an unseen box and picks targets from it. Contacts add and
 * remove entries as they begin and end, while a role can die or vanish in between, so the queries
 * check each entry again and dropLost clears out stale ones.
 */
#include "battle/AttackSensor.h"

#include "battle/Battle.h"

namespace torvane::battle {

namespace {

bool canBeHit(const Handle<Role>& role) {
    return role && role->isBodyActive() && !role->isDead();
}

} // namespace

AttackSensor& AttackSensor::create(Battle& battle, Vec2 position, Vec2 halfSize, catalog::Side seen) {
    auto& sensor = battle.layer(Layer::Unseen).addAt<AttackSensor>(position);
    Body& body = battle.world().addBody(sensor, Fixture::box(Box::around({}, halfSize * 2), filter::reaching(seen)),
                                        {.isSwept = true});
    body.onContact = [&sensor](ContactPhase phase, Node& other) {
        if (auto* role = dynamic_cast<Role*>(&other)) {
            sensor.getTargets(phase == ContactPhase::Began, *role);
        }
    };
    return sensor;
}

// A role is listed once, however often a contact begins. `accepts` is asked only at that moment,
// so a role it refuses is not considered again until a new contact begins.
void AttackSensor::getTargets(bool hasBegun, Role& role) {
    const auto listed = std::ranges::find(inRangeTargets, &role, &Handle<Role>::get);
    if (listed != inRangeTargets.end()) {
        if (!hasBegun) {
            inRangeTargets.erase(listed);
        }
    } else if (hasBegun && (!accepts || accepts(role))) {
        inRangeTargets.emplace_back(role);
    }
}

// A sneaking role dropped here does not return when it stops sneaking, but only at a new contact.
void AttackSensor::dropLost() {
    std::erase_if(inRangeTargets,
                  [](const Handle<Role>& role) { return !role || role->hp <= 0 || role->isSneaking(); });
}

Role* AttackSensor::getValidTarget(const Role* attacker) const {
    for (const Handle<Role>& role : inRangeTargets) {
        if (canBeHit(role) && (!attacker || attacker->distanceAhead(role->x) > 0)) {
            return role.get();
        }
    }
    return nullptr;
}

Role* AttackSensor::nearestAhead(const Role& attacker) const {
    Role* nearest = nullptr;
    for (const Handle<Role>& role : inRangeTargets) {
        // A role level with the attacker or behind it is passed over; at equal distances the one
        // listed earlier stays.
        if (canBeHit(role) && attacker.distanceAhead(role->x) > 0 &&
            (!nearest || attacker.distanceAhead(role->x) < attacker.distanceAhead(nearest->x))) {
            nearest = role.get();
        }
    }
    return nearest;
}

} // namespace torvane::battle
