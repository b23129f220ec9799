/*
 * Assembles a castle from skeleton parts behind and before the lanes, and turns damage into
 * warnings and its fall into a result for the battle. Every part, the gate towers' pictures
 * included, is collected in parts_ so that the fall can animate them together. The towers are also
 * kept in gateTowers_, so that they can be told to stop shooting.
 */
#include "battle/buildings/Castle.h"

#include <fmt/format.h>

#include "battle/Battle.h"

namespace torvane::battle {

namespace {

constexpr double alarmHpShare = 0.3;
constexpr double fallShake = 8;

} // namespace

Castle::Castle(Engine&, Battle& battle, const catalog::CastleRecord& record, double castleX)
    : Home(battle, record, castleX) {
    const catalog::CastleParts& parts = *record.parts;
    Group& behind = battle.layer(Layer::Building);
    addPart(behind, parts.innerCity, "innerCity");
    addGateTower(behind, parts.tower2);
    addPart(behind, parts.gate2, "gate2");

    Group& before = battle.layer(Layer::Front);
    addGateTower(before, parts.tower1);
    addPart(before, parts.gate1, "gate1");
    addPart(before, parts.wall, "wall");
    // Home put the enemy's bar in the Front layer before these parts were added, so it has to be
    // raised above them again.
    if (!isPlayerSide()) {
        bloodbar->toFront();
    }
}

void Castle::addPart(Group& layer, const catalog::Look& look, std::string_view partName) {
    adoptPart(battle().createSkeleton(layer, look, position()), partName);
}

void Castle::addGateTower(Group& layer, const catalog::ShooterRecord& record) {
    auto& tower = layer.addAt<Shooter>(position(), *this, record, Vec2(), info.bulletJson);
    gateTowers_.push_back(&tower);
    adoptPart(tower.image, "tower");
}

void Castle::adoptPart(ui::SkeletonObject& part, std::string_view partName) {
    parts_.push_back(&part);
    // An opponent's castle is built in the player's style, and flies other colours.
    const std::string_view style = name == "baseEnemy" ? "baseEnemy" : "base";
    battle().outfits().dress(part, fmt::format("{}.{}.{}", style, info.decoration, partName));
    if (name == "baseEnemyPVP") {
        battle().outfits().dress(part, fmt::format("rival.{}", partName));
    }
}

void Castle::onHurt(const Hit&) {
    playAction(Action::Hurted);
    if (!isPlayerSide()) {
        return;
    }
    battle().view().showAttackedWarning();
    if (battle().isGameOver()) {
        return;
    }
    // exchange sets the flag and returns its old value, so each alert is given once per castle. A
    // first hit that leaves a fifth of the health gives both.
    if (!std::exchange(hpAlert1_, true)) {
        battle().warn("dialog_newMonsters");
    }
    // The share is tested first. The other way round, the first hit would use up the flag at full
    // health.
    if (hpShare() < alarmHpShare && !std::exchange(hpAlert2_, true)) {
        battle().warn("dialog_castleWillBeDestory");
    }
}

void Castle::playAction(Action action) {
    if (isDead()) {
        return;
    }
    state_ = action;
    // The first test turns away a castle that was already dead, and this one looks at the state
    // just set. What follows therefore runs once, on the call that brings the castle down.
    if (!isDead()) {
        return;
    }
    if (isPlayerSide()) {
        battle().endGame(Outcome::Lose);
    } else {
        battle().missions.setMissionState(catalog::MissionKind::DestroyEnemyBase);
        battle().missions.setMissionState(catalog::MissionKind::DestroyTowersMission);
    }
    removeBodySoon();
    battle().screenShake(fallShake);
    std::ranges::for_each(gateTowers_, &Shooter::standDown);
    for (ui::SkeletonObject* part : parts_) {
        part->setAnimation(0, "fx_die", false);
    }
}

} // namespace torvane::battle
