/*
 * Moves the focus point of a battle camera that has no hero to follow. Each update first confines
 * the focus, then starts a glide to the front line, unless a finger, the hold or an earlier glide
 * still has charge of it. A touch cancels the glide and restarts the hold, so the automatic
 * movement returns once the finger has lifted and the hold has run out.
 */
#include "screens/battle/FrontLineCamera.h"

#include <cmath>
#include <numeric>

#include "battle/Battle.h"
#include "battle/units/Unit.h"
#include "catalog/GameData.h"
#include "screens/battle/BattleCamera.h"

namespace torvane {

using catalog::RoleType;

namespace {

constexpr double pointsPerSecond = 300;
constexpr double holdMs = 2000;
constexpr double slack = 50;
constexpr int focusLine = 3;

std::optional<double> rightmostFighter(const std::vector<battle::Unit*>& units) {
    // Starting from the first match's own x, not from 0, keeps the maximum right for negative
    // positions. Without a match it stays empty.
    std::optional<double> x;
    for (const battle::Unit* unit : units) {
        if (unit->roleType == RoleType::GroundDefender || unit->roleType == RoleType::GroundFighter) {
            x = std::max(x.value_or(unit->x), unit->x);
        }
    }
    return x;
}

bool keepsItsDistance(const battle::Unit* unit) {
    return unit && (unit->roleType == RoleType::GroundShooter || unit->roleType == RoleType::Curer);
}

} // namespace

FrontLineCamera::FrontLineCamera(battle::Battle& battle, BattleCamera& camera) : battle_(battle), camera_(camera) {
    const double middle = std::midpoint(camera.leftCameraBound(), camera.rightCameraBound());
    camera.setCameraFocus(Vec2(middle, catalog::groundLineY(focusLine)), 0);
}

void FrontLineCamera::clickScreenInPVP(const Touch& touch) {
    // A new finger takes over the pan; from then on the later phases of the earlier one are
    // ignored.
    if (touch.phase != TouchPhase::Began && panTouch_ != touch.id) {
        return;
    }
    if (touch.isOver()) {
        panTouch_.reset();
        camera_.panFocus(0);
        return;
    }
    holdAutoCamera();
    panTouch_ = touch.id;
    camera_.panFocus(touch.position.x < camera_.engine().width() / 2 ? -pointsPerSecond : pointsPerSecond);
}

void FrontLineCamera::holdAutoCamera() {
    glide_.cancel();
    hold_.cancel();
    // The callback is empty because update only asks whether this timer is still active.
    hold_ = battle_.timers().after(camera_, holdMs, [] {});
}

std::optional<double> FrontLineCamera::frontLine() const {
    std::vector<battle::Unit*> watched = battle_.getAllSoldiers();
    if (watched.size() <= 1) {
        watched = battle_.getAllMonsters();
    }
    // A lone unit does not draw the camera, so this needs at least two.
    if (const std::optional<double> x = rightmostFighter(watched); x && watched.size() > 1) {
        return x;
    }
    const battle::Unit* soldier = battle_.getFirstSoldier();
    const battle::Unit* monster = battle_.getFirstMonster();
    if (keepsItsDistance(soldier) && keepsItsDistance(monster)) {
        return std::midpoint(soldier->x, monster->x);
    }
    return std::nullopt;
}

void FrontLineCamera::update() {
    Node& focus = camera_.focusPoint;
    camera_.confineFocus();
    if (panTouch_ || hold_.isActive() || glide_.isActive()) {
        return;
    }
    if (const std::optional<double> target = frontLine(); target && std::abs(*target - focus.x) > slack) {
        // The speed is constant: a target 600 points away takes 2 seconds, and one within 50
        // starts no glide.
        const double seconds = std::abs(*target - focus.x) / pointsPerSecond;
        glide_ = battle_.timers().tween(focus, {.time = seconds * 1000, .x = *target});
    }
}

} // namespace torvane
