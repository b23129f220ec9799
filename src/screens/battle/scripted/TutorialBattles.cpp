/*
 * Runs the tutorial battles. The first only points at a soldier button; the other three are
 * lessons that share one course: beginLesson() holds the player back, shows a board of text and
 * moves the camera to the first soldier, then release() lets both sides meet. Their own steps
 * recall the soldiers, may bring a second wave, and end with handOver(), which removes the board
 * and returns control. The lists of soldiers and monsters are shared by all of this, and a wave
 * that replaces the monsters changes what later steps watch.
 */
#include "screens/battle/scripted/TutorialBattles.h"

#include <algorithm>

#include "shell/Guidance.h"

namespace torvane {

namespace {

constexpr double firstPointerMs = 1500;

constexpr Vec2 boardFromCentre{5, -200};
constexpr double boardFadeMs = 300;
constexpr double heroHeldAt = 300;
constexpr double introDelayMs = 500;
constexpr double introGlideMs = 800;
constexpr double standOffMs = 1500;
constexpr double readingMs = 3000;
constexpr double handOverDelayMs = 1200;
constexpr double handOverGlideMs = 300;
constexpr double chargeBound = 2000;
constexpr double fullCure = 999;

// True for an empty list too, so the units must be staged before a step asks.
bool haveFallen(const std::vector<Actor>& actors) {
    return std::ranges::all_of(actors, hasFallen);
}

/// Nobody waits for the fallen.
bool stand(const std::vector<Actor>& actors) {
    return std::ranges::all_of(
        actors, [](const Actor& actor) { return hasFallen(actor) || actor->isIn(battle::Action::Stand); });
}

} // namespace

void SceneGame_T0::createUI() {
    ScriptedScene::createUI();
    hud().pauseBtn().isVisible = false;
    script.after(firstPointerMs, [this] { pointAtSoldier(); });
}

void SceneGame_T0::pointAtSoldier() {
    const std::vector<FoodPanel::Slot>& slots = hud().foodPanel->slots();
    if (slots.empty()) {
        return;
    }
    pause();
    // The circle is wider than the button: a touch on its rim sends the soldier too, and only once.
    CostButton& button = slots.front().button;
    showGuidance_RU(app.ui, hud(), hud().contentToLocal(button.localToContent()), text("tu0_cv1"), [this, &button] {
        resume();
        button.onPress();
        return true;
    });
}

// Must come first in createUI(), as it builds the scene and queues the opening steps. Those read
// the soldiers only when they run, so the caller stages them afterwards, before the first update.
// The release falls at 500 + 800 + 1500 = 2800 ms of battle time.
void LessonScene::beginLesson(std::string_view textKey, Action onRelease) {
    ScriptedScene::createUI();
    holdPlayer(true);
    guidance_ = app.ui.layouts.build(hud(), "Guidance", "lesson");
    guidance_->name = "guidance";
    guidance_->setPosition(app.engine.centre() + boardFromCentre);
    guidanceText().setText(text(textKey));

    script.after(introDelayMs, [this] {
        if (const Actor& first = soldiers.front()) {
            battle().timers().tween(camera().focusPoint, {.time = introGlideMs, .x = first->x});
        }
    });
    script.after(introGlideMs + standOffMs, [this, onRelease = std::move(onRelease)] {
        // Following starts only after the glide has ended, since updateScript() would otherwise
        // overwrite the tween's focus at each update.
        followsSoldier_ = true;
        release();
        callIfSet(onRelease);
    });
}

void LessonScene::holdPlayer(bool isHeld) {
    camera().isCameraMoving = isHeld;
    control().heroControlLimit = isHeld;
    hero().rightBound = isHeld ? heroHeldAt : camera().rightCameraBound();
    hud().autoHeroBtn().isVisible = !isHeld;
    hud().showFoodUI(!isHeld);
    hud().showSkillUI(!isHeld);
}

void LessonScene::updateScript() {
    ScriptedScene::updateScript();
    if (followsSoldier_ && !hasFallen(soldiers.front())) {
        camera().focusPoint.x = soldiers.front()->x;
    }
}

void LessonScene::tell(std::string_view textKey, double delayMs) {
    // The text is looked up now, so the delayed call does not depend on the key still being alive.
    battle().timers().after(*guidance_, delayMs, [this, line = text(textKey)] { guidanceText().setText(line); });
}

void LessonScene::release() {
    for (const Actor& soldier : soldiers) {
        setRightBound(soldier, chargeBound);
    }
    for (const Actor& monster : monsters) {
        setLeftBound(monster, 0);
    }
}

void LessonScene::recall(std::initializer_list<double> bounds) {
    for (size_t index = 0; const double bound : bounds) {
        // Bounds go by position to the soldiers. More bounds than soldiers throw; fewer leave the
        // rest as they were.
        setRightBound(soldiers.at(index++), bound);
    }
}

void LessonScene::healSoldiers() {
    for (const Actor& soldier : soldiers) {
        if (!hasFallen(soldier)) {
            soldier->cured(fullCure);
        }
    }
}

bool LessonScene::isBoutOver() const {
    return haveFallen(soldiers) || haveFallen(monsters);
}

void LessonScene::handOver(double glideMs, Action onDone) {
    // Stopped first, or the follow would fight the glide back to the hero.
    followsSoldier_ = false;
    battle().timers().tween(*guidance_,
                            {.time = boardFadeMs, .alpha = 0, .onComplete = [this] { guidance_.remove(); }});
    const auto giveControl = [this, onDone = std::move(onDone)] {
        holdPlayer(false);
        callIfSet(onDone);
    };
    // Control returns at the end of the glide, not of the fade; x is the hero's place as the glide
    // begins.
    battle().timers().tween(camera().focusPoint, {.time = glideMs, .x = hero().x, .onComplete = giveControl});
}

void SceneGame_T1::createUI() {
    beginLesson("gameT1_1", [this] {
        say(soldiers.front(), "gameT1_5");
        tell("gameT1_2", 500);
    });
    soldiers = {stageSoldier("soldier2", 1, 1000, 1210), stageSoldier("soldier2", 1, 1050, 1260)};
    // Start and bound coincide, so the monster holds its ground until release() sets the bound to
    // 0.
    monsters = {stageMonster("monster8_level1", 1850, 1850)};

    script.when([this] { return haveFallen(monsters); },
                [this] {
                    recall({800, 850});
                    healSoldiers();
                    tell("gameT1_3");
                    tell("gameT1_4", readingMs);
                });
    script.when([this] { return stand(soldiers); },
                [this] {
                    // From here the list means the second wave: release() and isBoutOver() no
                    // longer see the first.
                    monsters = {stageMonster("monster2_level4", 1950, 1650)};
                    monsters.front()->info.beatPro = 0;
                });
    script.when([this] { return stand(monsters); });
    script.after(standOffMs, [this] { release(); });
    script.when([this] { return isBoutOver(); },
                [this] {
                    // Bounds a surviving monster at 1600 while the camera travels; the last step
                    // lifts this once the player has control.
                    setLeftBound(monsters.front(), 1600);
                    say(monsters.front(), "gameT1_6");
                });
    script.after(handOverDelayMs, [this] { handOver(handOverGlideMs, [this] { setLeftBound(monsters.front(), 0); }); });
}

void SceneGame_T2::createUI() {
    beginLesson("gameT2_1", [this] {
        isWinning_ = true;
        say(soldiers.front(), "gameT2_5");
        tell("gameT2_2", 1000);
    });
    soldiers = {stageSoldier("soldier7", 2, 600, 610), stageSoldier("soldier7", 2, 650, 660)};
    monsters = {stageMonster("monster1_level1", 1400, 1400), stageMonster("monster1_level1", 1450, 1450)};

    script.when([this] { return haveFallen(monsters); },
                [this] {
                    recall({600, 650});
                    healSoldiers();
                });
    script.when(
        [this] { return stand(soldiers); },
        [this] {
            monsters = {stageMonster("monster4_level1", 1650, 1300), stageMonster("monster4_level1", 1650, 1350)};
            tell("gameT2_3", 1000);
            // Counted from now like the line before, so that one stays for 3000 ms.
            tell("gameT2_4", 1000 + readingMs);
        });
    script.when([this] { return stand(monsters); }, [this] { isWinning_ = false; });
    script.after(standOffMs, [this] { release(); });
    script.when([this] { return isBoutOver(); }, [this] { say(monsters.front(), "gameT2_6"); });
    script.after(handOverDelayMs, [this] { handOver(handOverGlideMs); });
}

void SceneGame_T2::updateScript() {
    constexpr int remarksBeforeDespair = 4;
    LessonScene::updateScript();
    const Actor& speaker = soldiers.front();
    if (!speaker || !speaker->isIn(battle::Action::Attack) || bubbleCd_.isActive()) {
        return;
    }
    // An empty timer serves as the pause between remarks.
    bubbleCd_ = after(readingMs, [] {});
    ++bubbleId_;
    if (isWinning_) {
        say(speaker, bubbleId_ == 1 ? "gameT2_7" : "gameT2_8");
    } else {
        // The count runs on from the first bout: if that ended at 3, the next remark, 4, is
        // gameT2_10 and the one after, 5, is gameT2_9.
        say(speaker, bubbleId_ > remarksBeforeDespair ? "gameT2_9" : "gameT2_10");
    }
}

void SceneGame_T3::createUI() {
    beginLesson("gameT3_1");
    guidanceText().style.size = 24;
    // The first soldier is the one the camera follows, and recall() below sends all four to their
    // starting x in this same order.
    soldiers = {stageSoldier("soldier8", 4, 1000, 1000), stageSoldier("soldier2", 2, 650, 850),
                stageSoldier("soldier2", 2, 730, 930), stageSoldier("soldier2", 2, 690, 890)};
    monsters = {stageMonster("monster1_level2", 1850, 1850), stageMonster("monster1_level2", 1880, 1880),
                stageMonster("monster8_level2", 2050, 2050), stageMonster("monster8_level2", 2080, 2080)};

    script.when([this] { return haveFallen(monsters); }, [this] { recall({1000, 650, 730, 690}); });
    script.when([this] { return stand(soldiers); });
    script.after(handOverDelayMs, [this] {
        handOver(2 * handOverGlideMs, [this] {
            for (const Actor& soldier : soldiers) {
                setRightBound(soldier, 2400);
            }
        });
    });
}

} // namespace torvane
