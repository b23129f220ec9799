/*
 * Lays a ring on the ground and buffs the units whose ids are in the record's table while they
 * touch its area. Contacts keep effectTargets_ up to date. When the ring goes, that list tells
 * whose buff must still be taken back.
 */
#include "battle/units/Halo.h"

#include "battle/Battle.h"
#include "battle/units/Unit.h"

namespace torvane::battle {

namespace {

constexpr double ringArtWidth = 480;
constexpr double areaHeight = 200;

} // namespace

Halo::Halo(Engine& engine, Battle& battle, const catalog::Halo& record, Vec2 position)
    : Group(engine), haloParam_(record.haloParam) {
    setPosition(position);
    // The range reaches to either side: 240 gives a width of 480 and a ring scale of 1.
    const double width = 2 * record.haloRange;
    battle.createEffect(*this, {record.json, record.imageInfo}, "guanghuan", {}, {.loop = true})
        .setScale(width / ringArtWidth);

    Body& area = battle.world().addBody(*this, Fixture::box(Box::around({}, {width, areaHeight}), filter::aura),
                                        {.isSwept = true});
    area.onContact = [this, affected = record.otherIdTable](ContactPhase phase, Node& other) {
        auto* unit = dynamic_cast<Unit*>(&other);
        if (!unit || !affected.contains(unit->id)) {
            return;
        }
        // Erased first in both phases, so a repeated Began cannot list a unit twice.
        const bool wasInside = std::erase(effectTargets_, Handle(unit)) > 0;
        if (phase == ContactPhase::Began) {
            effectTargets_.emplace_back(unit);
            unit->conditions.applyBuff(haloParam_);
        } else if (wasInside) {
            unit->conditions.takeBackBuff(haloParam_.type);
        }
    };
}

void Halo::onRemoved() {
    for (const Handle<Unit>& unit : effectTargets_) {
        if (unit && unit->battle().alive()) {
            unit->conditions.takeBackBuff(haloParam_.type);
        }
    }
}

} // namespace torvane::battle
