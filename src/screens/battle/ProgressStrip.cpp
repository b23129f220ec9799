/*
 * Scales field positions down to a strip and moves an icon there for the hero and each enemy.
 * Buildings get an icon without a marker, so update neither moves nor removes it.
 */
#include "screens/battle/ProgressStrip.h"

#include <fmt/format.h>

#include "battle/Role.h"
#include "catalog/UnitId.h"
#include "engine/Image.h"

namespace torvane {

namespace {

constexpr double stripLeft = -160;
constexpr double stripWidth = 325;
constexpr double towerY = -10.5;
constexpr double bossY = -10;
constexpr double monsterY = -6;

} // namespace

ProgressStrip::ProgressStrip(Group& progress, const Atlas& atlas, double fieldWidth)
    : progress_(progress), atlas_(atlas), fieldWidth_(fieldWidth) {}

double ProgressStrip::stripX(double fieldX) const {
    // On a field 2000 wide, x 0 gives -160, 1000 gives 2.5 and 2000 gives 165.
    return fieldX / fieldWidth_ * stripWidth + stripLeft;
}

Node& ProgressStrip::addIcon(std::string_view frame, const battle::Role& role, double y) {
    Node& icon = progress_.get<Group>("icons").addAt<Image>({stripX(role.x), y}, atlas_, frame);
    icon.name = frame;
    return icon;
}

void ProgressStrip::addBuilding(const battle::Role& building) {
    if (building.isTower) {
        addIcon(building.isPlayerSide() ? "towerIcon" : "towerEnemyIcon", building, towerY);
    } else {
        addIcon(building.isPlayerSide() ? "progressBgBase" : "progressBgBaseEnemy", building, 0);
    }
}

void ProgressStrip::addEnemy(const battle::Role& enemy) {
    // Elite variants share the larger icon of the bosses.
    const bool isBig = enemy.isBoss() || catalog::isEliteVariant(enemy.name);
    markers_.push_back({&addIcon(isBig ? "bIcon" : "mIcon", enemy, isBig ? bossY : monsterY), enemy});
}

void ProgressStrip::setHero(const battle::Role& hero) {
    // The hero's icon comes with the layout, so only its frame and position are set.
    auto& icon = progress_.get<Image>("heroIcon");
    icon.setFrame(atlas_.frame(fmt::format("heroIcon{}", catalog::unitNumber(hero.name))));
    icon.x = stripX(hero.x);
    markers_.push_back({&icon, hero});
}

void ProgressStrip::update() {
    for (const Marker& marker : markers_) {
        if (marker.role) {
            marker.icon->x = stripX(marker.role->x);
        } else {
            // The icon has to go before its marker is erased below, because the marker holds the
            // pointer to it. This also applies to the hero's icon.
            marker.icon->remove();
        }
    }
    std::erase_if(markers_, [](const Marker& marker) { return !marker.role; });
}

} // namespace torvane
