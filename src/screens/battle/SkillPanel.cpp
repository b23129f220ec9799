/*
 * Lays out a button for each skill the hero has, and spends magic when one is pressed. Each change
 * of the magic sets the buttons' readiness anew, and a press checks the state of the battle before
 * the hero casts and the cost is taken. The row fades out and in with the hero's death and return.
 */
#include "screens/battle/SkillPanel.h"

#include <fmt/format.h>

#include "battle/Battle.h"
#include "battle/heroes/Hero.h"
#include "catalog/CastleCatalog.h"

namespace torvane {

namespace {

constexpr double buttonStep = 98;
constexpr double fadeMs = 300;

} // namespace

SkillPanel::SkillPanel(battle::Battle& battle, Group& bottomUI, const catalog::CastleRecord& castle)
    : magic(battle.ui(), bottomUI.get<Group>("bg.bottomR"),
            {.supply = "magic",
             .picture = "skill",
             .cap = castle.magic,
             .periodMs = castle.magicRT,
             .fillsFromRight = true}),
      battle_(battle),
      row_(bottomUI.get<Group>("skill")) {
    const battle::Hero& hero = *battle.mainHero();
    for (int number = battle::Hero::skillCount; number >= 1; --number) {
        if (!hero.hasSkill(number)) {
            continue;
        }
        // The row grows leftwards and a locked skill leaves no gap: with only skills 1 and 2,
        // number 2 stands at 0 and number 1 at -98. Skills count from 1 but their costs from 0,
        // hence the subtraction.
        auto& button = row_.addAt<CostButton>(
            {-buttonStep * static_cast<double>(buttons_.size()), 0}, battle.ui(),
            CostButton::Look{"skillBtn", fmt::format("{}skill{}", hero.name, number), "skillShine"},
            hero.record().skillcost.at(number - 1));
        button.name = fmt::format("skillBtn{}", number);
        button.onPress = [this, number] { return press(number); };
        magic.onChange.connect(button, [this, &button] { button.setReady(button.cost <= magic.value()); });
        buttons_[number] = &button;
    }
}

bool SkillPanel::press(int number) {
    const CostButton& button = *buttons_.at(number);
    battle::Hero* hero = battle_.mainHero();
    if (!hero || battle_.isGameOver() || battle_.allRoleStand()) {
        return false;
    }
    // This comes before the test for a pause, so a button that is not ready answers true even in a
    // paused battle.
    if (!button.isReady()) {
        return true;
    }
    if (battle_.isPaused()) {
        return false;
    }
    if (magic.value() < button.cost) {
        battle_.warn("dialog_noMagic");
    } else if (hero->skill(number)) {
        // Reached only when skill() has returned true, so a refused cast costs nothing. Taking the
        // magic also emits onChange, which updates every button.
        battle_.missions.setMissionState(catalog::MissionKind::NoMagic);
        magic.change(-button.cost);
    }
    return true;
}

void SkillPanel::update() {
    const battle::Hero* hero = battle_.mainHero();
    const bool isDead = !hero || hero->isDead();
    // The exchange stores the new state and gives back the old one, so a fade starts only on the
    // call that sees the hero die or return. The earlier tween is cancelled first, or two could
    // pull at the same alpha.
    if (std::exchange(isFadedOut_, isDead) != isDead) {
        battle_.timers().cancelTweens(row_);
        battle_.timers().tween(row_, {.time = fadeMs, .alpha = isDead ? 0 : 1});
    }
}

} // namespace torvane
