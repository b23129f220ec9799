/*
 * Turns the moments a battle reports into pictures on the HUD, the battle's own layers or the
 * screen, and tells the battle where the camera stands and which boxes the HUD covers. setBattle()
 * has to come before the calls that use `battle_`, which starts as null. The warning and the
 * execution's backdrop are kept in handles so that a later call can find and remove them, while
 * speech bubbles and the boss's death effect fade and remove themselves.
 */
#include "screens/battle/BattlePresenter.h"

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "battle/buildings/Home.h"
#include "battle/heroes/Hero.h"
#include "engine/Image.h"
#include "screens/battle/BattleCamera.h"
#include "screens/battle/BattleHud.h"
#include "screens/battle/EventDialog.h"
#include "screens/battle/HeroControl.h"
#include "screens/battle/SpeechBubble.h"
#include "ui/Context.h"

namespace torvane {

using battle::SupplyKind;

namespace {

constexpr double bubbleMs = 1500;
constexpr double moodOffset = 30;
constexpr double fadeMs = 300;
/// In the order of battle::Mood.
constexpr std::array moodAnimations{"qipao_engry", "qipao_jingya", "qipao_yun", "qipao_happy"};

constexpr double warningMargin = 500;
constexpr double warningX = 85;
constexpr double warningMs = 2000;

constexpr double bossGlideMs = 500;
constexpr double bossShowMs = 4000;
constexpr double bossFadeMs = 500;
constexpr double bossEffectScale = 1.3;

constexpr Vec2 backdropSize{1136, 768};
constexpr double backdropOverhang = 200;

// The node removes itself at the end, so a caller must not keep a plain reference to it. A speech
// bubble lasts 1500 + 300 = 1800 ms, the boss's effect 4000 + 500 = 4500 ms.
void fadeAway(Node& node, double delay, double time) {
    node.engine().timers().tween(node,
                                 {.time = time, .delay = delay, .alpha = 0, .onComplete = [&node] { node.remove(); }});
}

} // namespace

Group& BattlePresenter::hud() {
    return hud_;
}

Group& BattlePresenter::castlePanel() {
    return hud_.get<Group>("hero");
}

Vec2 BattlePresenter::cameraOffset() const {
    return camera_.position();
}

std::vector<Box> BattlePresenter::hudBoxes() const {
    std::vector<Box> boxes = hud_.shownBoxes();
    // Dialogs are added to the HUD as they are needed, under names of their slots, so the fixed
    // list in shownBoxes() does not hold them.
    for (const Box& dialog : eventDialogBoxes(hud_)) {
        boxes.push_back(dialog);
    }
    return boxes;
}

void BattlePresenter::showBubble(battle::Unit& unit, const std::string& text) {
    if (unit.alive() && !unit.executeGuidance) {
        fadeAway(SpeechBubble::show(unit, text, hud_), bubbleMs, fadeMs);
    }
}

void BattlePresenter::showMoodBubble(battle::Unit& unit, battle::Mood mood) {
    // The mood's value is the index into moodAnimations, and at() throws for a mood that has no
    // entry. With facing() at 1 the bubble stands 30 to the right of the blood bar's offset, with
    // -1 it stands 30 to the left.
    Node& effect =
        battle_->createEffect(unit, {"spine/effects/moodBubble.json"}, moodAnimations.at(static_cast<size_t>(mood)),
                              unit.bloodBarOffset + Vec2(moodOffset * unit.facing(), moodOffset));
    effect.xScale = -unit.facing();
}

void BattlePresenter::showGameEventDialog(battle::DialogSlot slot, const std::string& text) {
    // The qualified name is needed, as the member hides the free function of the same name. The
    // one line carries no icon, so the slot's side picks the portrait.
    torvane::showGameEventDialog(ui_, hud_, static_cast<int>(slot), {{text}});
}

void BattlePresenter::showAttackedWarning() {
    const Node* castle = battle_->layer(battle::Layer::Building).find<battle::Home>("base");
    if (battle_->isGameOver() || !castle || battle_->isObjInCamera(*castle, warningMargin)) {
        return;
    }
    // One sign serves a run of attacks, and each call only restarts its time: calls at 0 and 1500
    // ms take it away at 3500 ms.
    if (!baseAttackedWarning_) {
        baseAttackedWarning_ =
            hud_.addAt<Image>({warningX, ui_.engine.height() / 2}, ui_.atlas(battle::gameUiAtlas), "warning");
        baseAttackedWarning_->name = "warning";
        ui_.special.shine(*baseAttackedWarning_, 1.3, 0.9, {.period = 1000});
    }
    // Without this the timer of an earlier attack would remove the sign too soon.
    showWarningTimer_.cancel();
    showWarningTimer_ = battle_->timers().after(hud_, warningMs, [this] { baseAttackedWarning_.remove(); });
}

void BattlePresenter::cameraMoveToRole(double x) {
    releaseHeroControl(*battle_);
    camera_.isCameraMoving = true;
    // Moves the focus point, not the view, and the effect starts only once the glide has ended.
    ui_.engine.plainTimers().tween(camera_.focusPoint,
                                   {.time = bossGlideMs, .x = x, .onComplete = [this] { showBossDieEffect(); }});
}

void BattlePresenter::showBossDieEffect() {
    // This lies on the screen itself, so its centre needs no correction for the camera, unlike the
    // backdrop below.
    Node& effect = battle_->createEffect(screen_, battle::commonEffect("bossdie_fx", bossEffectScale), "fx_loop",
                                         ui_.engine.centre(), {.loop = true});
    effect.name = "bossDieEffect";
    fadeAway(effect, bossShowMs, bossFadeMs);
}

void BattlePresenter::showBossExecuteEvent(battle::Unit& /*boss*/) {
    hud_.isVisible = false;
    executeBackdrop_.remove();
    // The Halo layer lies in the world, so the camera's offset is taken off: with the centre at
    // 568 and an offset of -300 the backdrop goes to 868, which is drawn at 568.
    Node& backdrop = battle_->createEffect(battle_->layer(battle::Layer::Halo),
                                           {"spine/effects/fx_zs_bg.json", std::string(battle::gameUiAtlas)}, "fx_loop",
                                           ui_.engine.centre() - cameraOffset(), {.loop = true});
    backdrop.name = "executeBackdrop";
    // Covers twice the screen's width, and its height plus 200. A screen of 1136 by 768 gives
    // scales of 2 and about 1.26.
    backdrop.xScale = ui_.engine.width() * 2 / backdropSize.x;
    backdrop.yScale = (ui_.engine.height() + backdropOverhang) / backdropSize.y;
    backdrop.alpha = 0;
    executeBackdrop_ = backdrop;
    battle_->timers().tween(backdrop, {.time = fadeMs, .alpha = 1, .onComplete = [this] {
                                           // The hero is looked up when the backdrop has come in,
                                           // as he may have died or gone since the event began.
                                           if (battle::Hero* hero = battle_->mainHero(); hero && !hero->isDead()) {
                                               hero->runToExecute();
                                           }
                                       }});
}

// Undoes showBossExecuteEvent(), except that the HUD stays hidden once the battle is over.
void BattlePresenter::cancelAllRoleStand() {
    executeBackdrop_.remove();
    hud_.isVisible = !battle_->isGameOver();
}

bool BattlePresenter::collects(SupplyKind kind) const {
    return kind == SupplyKind::Food ? hud_.foodPanel.has_value() : hud_.skillPanel.has_value();
}

// To be called only for a kind that collects() accepts: value() throws when the panel is missing.
// Any kind but Food goes to the skills' magic.
void BattlePresenter::collect(SupplyKind kind, int amount) {
    SupplyBar& bar = kind == SupplyKind::Food ? hud_.foodPanel.value().food : hud_.skillPanel.value().magic;
    bar.change(amount);
    bar.flashIcon();
}

} // namespace torvane
