/*
 * Builds the layout `gameUI` into this group and then reaches its parts by dotted path, switching
 * them on and off to suit the battle's mode, the auto-run state and the stage of the fight. The
 * layout has to stand before the strip, which is made from one of its groups. The arrows and both
 * panels may be missing, so update() tests for them before it uses them. The camera is only read:
 * its bounds size the strip, and its view decides which arrow shows.
 */
#include "screens/battle/BattleHud.h"

#include <fmt/format.h>

#include <numeric>

#include "battle/Battle.h"
#include "battle/Effects.h"
#include "engine/Image.h"
#include "screens/battle/BattleCamera.h"
#include "screens/battle/BattleClock.h"
#include "ui/Context.h"

namespace torvane {

using catalog::GameMode;
using catalog::MissionKind;

namespace {

constexpr int autoRunFrames = 9;
constexpr double autoRunCycleMs = 600;
constexpr double autoRunBannerAlpha = 0.5;

// Called from within the initializer list, since `strip` needs the group "progress" before the
// constructor's body runs. The Group base is complete by then, so it can be built into. `ui` comes
// as an argument because `ui_` is declared after `strip` and is not yet set.
Group& withLayout(Group& hud, ui::Context& ui) {
    ui.layouts.buildInto(hud, "gameUI");
    return hud;
}

} // namespace

BattleHud::BattleHud(Engine& engine, ui::Context& ui, const BattleCamera& camera)
    : Group(engine),
      strip(withLayout(*this, ui).get<Group>("progress"), ui.atlas(battle::gameUiAtlas),
            camera.rightCameraBound() - camera.leftCameraBound()),
      ui_(ui),
      camera_(camera) {
    name = "grpFront";
    std::vector<Frame> frames;
    for (int number = 1; number <= autoRunFrames; ++number) {
        frames.push_back(ui.atlas(battle::gameUiAtlas).frame(fmt::format("autorunfx_{}", number)));
    }
    get<Group>("autoHeroBtn.autoRunE").add<Sprite>(std::move(frames), autoRunCycleMs);
}

std::vector<Box> BattleHud::shownBoxes() const {
    // A group's box takes in its hidden parts, and the auto-run banner hangs from its button across the top.
    static constexpr std::array parts{"progress",
                                      "hero",
                                      "pauseBtn",
                                      "autoHeroBtn.autoRun",
                                      "autoHeroBtn.auto",
                                      "autoHeroBtn.cancelAuto",
                                      "autoHeroBtn.autoRunT",
                                      "defendPrompt",
                                      "towerDestroyPrompt",
                                      "bottomUI.bg.bottomM",
                                      "bottomUI.bg.bottomL",
                                      "bottomUI.bg.bottomR",
                                      "bottomUI.createSoldierBtns",
                                      "bottomUI.skill",
                                      "arrowleft",
                                      "arrowright"};
    std::vector<Box> boxes;
    for (const char* part : parts) {
        // A part may be absent, as the arrows are until createArrows() has run, so the list can
        // name them all.
        if (const Node* node = find(part); node && node->isShown()) {
            boxes.push_back(node->contentBounds());
        }
    }
    return boxes;
}

// Makes both arrows together, as update() tests only the left one before it uses the two. On a
// screen 1136 wide an inset of 40 puts them at 40 and 1096.
void BattleHud::createArrows(double inset) {
    const Frame& arrow = ui_.atlas(battle::gameUiAtlas).frame("arrow");
    arrowleft_ = addAt<Image>({inset, engine().height() / 2}, arrow);
    arrowleft_->name = "arrowleft";
    // One picture serves both sides, so the left one is mirrored.
    arrowleft_->xScale = -1;
    arrowright_ = addAt<Image>({engine().width() - inset, engine().height() / 2}, arrow);
    arrowright_->name = "arrowright";
}

// The mode alone is not enough: a DefendMode level without a DefendInTime mission gets no clock
// and keeps its progress strip.
void BattleHud::createModeTimers(battle::Battle& battle, const catalog::LevelRecord& level) {
    const catalog::Mission* holdOut = level.findMission(MissionKind::DefendInTime);
    const catalog::Mission* push = level.findMission(MissionKind::DestroyTowersMission);
    if (level.mode == GameMode::DefendMode && holdOut) {
        createDefendTimers(battle, holdOut->seconds);
    } else if (level.mode == GameMode::DestroyTowerMode && push) {
        // The battle is captured by reference, so it has to outlive the clock.
        showClock(push->seconds, [&battle] { battle.missions.setMissionState(MissionKind::DestroyTowersMission); });
    }
}

void BattleHud::createDefendTimers(battle::Battle& battle, int defendTime) {
    get("progress").isVisible = false;
    get("defendPrompt").isVisible = true;
    startClock(get<ui::Label>("defendPrompt.time1"), ClockSide::Friend, {defendTime},
               [&battle] { battle.playSound("reinforcements_arrive"); });
    std::vector<int> gaps = battle.waves.getDefendModeWaveTimeTable();
    // Turns the table's times into the gaps between them, in place: 20, 50, 90 become 20, 30, 40.
    // The first is kept as it is, and an empty table stays empty.
    std::adjacent_difference(gaps.begin(), gaps.end(), gaps.begin());
    startClock(get<ui::Label>("defendPrompt.time2"), ClockSide::Foe, std::move(gaps));
}

void BattleHud::showClock(int seconds, std::function<void()> onEnd) {
    get("progress").isVisible = false;
    get("towerDestroyPrompt").isVisible = true;
    startClock(get<ui::Label>("towerDestroyPrompt.time1"), ClockSide::Friend, {seconds}, std::move(onEnd));
}

void BattleHud::showAutoRun(bool isOn) {
    Group& button = autoHeroBtn();
    button.get("autoRunE").isVisible = isOn;
    button.get("cancelAuto").isVisible = isOn;
    button.get("auto").isVisible = !isOn;
    // The banner goes by its alpha, 0.5 or 0; its isVisible is left alone.
    button.get("autoRunT").alpha = isOn ? autoRunBannerAlpha : 0;
}

void BattleHud::showHeroUI(bool isShown) {
    get("progress").isVisible = isShown;
    get("hero").isVisible = isShown;
}

void BattleHud::showFoodUI(bool isShown) {
    get("bottomUI.bg.bottomL").isVisible = isShown;
    get("bottomUI.createSoldierBtns").isVisible = isShown;
    // Hiding the food leaves bottomM alone, as the skills may still need it. So the order of calls
    // counts: showFoodUI(true) followed by showSkillUI(false) ends without the bar, the reverse
    // ends with it.
    if (isShown) {
        get("bottomUI.bg.bottomM").isVisible = true;
    }
}

void BattleHud::showSkillUI(bool isShown) {
    for (const char* part : {"bottomUI.bg.bottomM", "bottomUI.bg.bottomR", "bottomUI.skill"}) {
        get(part).isVisible = isShown;
    }
}

void BattleHud::hideControlUI() {
    for (const char* part : {"pauseBtn", "autoHeroBtn", "defendPrompt", "towerDestroyPrompt"}) {
        get(part).isVisible = false;
    }
}

// The arrows are not among these parts. update() sets their visibility from the camera at each
// call, so hiding them here would not last.
void BattleHud::hideALLUI() {
    showHeroUI(false);
    showFoodUI(false);
    showSkillUI(false);
    hideControlUI();
}

void BattleHud::update() {
    if (arrowleft_) {
        arrowleft_->isVisible = camera_.hasMoreToLeft();
        arrowright_->isVisible = camera_.hasMoreToRight();
    }
    strip.update();
    if (skillPanel) {
        skillPanel->update();
    }
}

} // namespace torvane
