/*
 * Stages the prologue as one fixed queue of script steps on a field of its own. createUI() places
 * the units and then queues opening, duel, allies and finale; the order of those calls is the
 * order of play, since a step is awaited only after the one before it. Later steps use what
 * earlier ones store, such as the boss and the three joining heroes, so steps cannot be moved
 * freely. Waits have limited patience, so an action may run although its condition never came
 * true.
 */
#include "screens/battle/scripted/SceneGame_Zero.h"

#include "battle/units/Bosses.h"
#include "screens/battle/EventDialog.h"
#include "shell/Guidance.h"
#include "shell/Screen.h"

namespace torvane {

// A hero who rides in later. The bound is where its advance ends; it differs for each of the
// three, so they halt at different places.
struct SceneGame_Zero::Ally {
    const char* name;
    catalog::SkillLevels skills;
    int line;
    double rightBound;
    const char* greeting;
};

namespace {

constexpr int allyLevel = 10;
// Both the hero's last forward bound and the point to which the finale moves the camera, so the
// two must change together.
constexpr double heroFront = 1380;
constexpr int fullMagic = 100;
constexpr Vec2 skillPointerOffset{0, -2};
constexpr int allySlot = 1;

constexpr double openingHoldMs = 2000;
// This length and the next serve twice, as a glide's duration and as the wait of the step after
// it, so one move ends before the next begins.
constexpr double pullBackMs = 1500;
constexpr double panHomeMs = 3000;
constexpr double lullMs = 800;
constexpr double closeUpMs = 1000;
constexpr double whiteOutMs = 1000;
constexpr double epilogueMs = 1500;
constexpr Vec2 epilogueFromCentre{380, -150};

catalog::Dialogue openingStory() {
    using catalog::StorySide;
    return {.role1 = "hero1_angry",
            .role2 = "soldier1_normal",
            .lines = {{StorySide::Right, "soldier1_normal", "soldier1", "Story_zero1"},
                      {StorySide::Left, "hero1_angry", "hero1", "Story_zero2"}}};
}

/// A hero of the prologue fights by itself, keeps to its bound and takes no harm.
void makeLegend(battle::Hero& hero) {
    hero.isAuto = true;
    hero.isOnGuard = false;
    hero.defendParam = 0;
}

bool isAttacking(const battle::Hero& hero) {
    return hero.isIn(battle::Action::Attack);
}

} // namespace

void SceneGame_Zero::createUI() {
    createSceneBG({});
    stageField();
    initMapMonster();
    createSkillUI();
    hud().hideALLUI();

    scriptOpening();
    scriptDuel();
    scriptAllies();
    scriptFinale();
    uploadPrologue();
}

void SceneGame_Zero::stageField() {
    field().base->defendParam = 0;
    makeLegend(createMainHero("hero1", 250));
    // The hero waits here through the opening; the script lifts the bound to 800, then to
    // heroFront.
    hero().rightBound = 300;

    const double left = camera().leftCameraBound();
    const double right = camera().rightCameraBound();
    monster1_ = stageMonster("monster218_level10", 1000, left);
    monster1_->leftBound = 600;
    stageSoldier("soldier1", 10, 840, 830);
    soldier2_ = stageSoldier("soldier8", 10, 1200, right);
    soldier2_->rightBound = 1300;
    stageMonster("monster20", 1560, left);
    stageSoldier("soldier1", 1, 1680, right);
    stageMonster("monster20", 1720, left);
}

void SceneGame_Zero::uploadPrologue() {
    // The answer opens the first chapter.
    if (app.serverData.map.size() == 1) {
        app.api.chapters(false).uploadGameResult({}).withRetry().withoutIndicator().send(*this);
    }
}

void SceneGame_Zero::glide(double ms, double scale, Vec2 position, Easing easing) {
    battle().timers().tween(
        view(), {.time = ms, .x = position.x, .y = position.y, .xScale = scale, .yScale = scale, .easing = easing});
}

void SceneGame_Zero::scriptOpening() {
    script.after(0, [this] { view().x = -800; });
    script.after(openingHoldMs, [this] {
        // As far back as the scenery still fills the screen.
        const double wideScale = app.engine.height() / BattleCamera::fieldHeight;
        // Scaling shrinks the picture towards its origin, so y makes up for the lost height and
        // the bottom edge stays put: at scale 0.8 and height 640, 640 * 0.8 + 128 = 640.
        glide(pullBackMs, wideScale, {-580, (1 - wideScale) * app.engine.height()}, Easing::InSine);
    });
    script.after(pullBackMs, [this] { glide(panHomeMs, 1, {0, 0}, Easing::InSine); });
    script.after(panHomeMs, [this] {
        hero().rightBound = 800;
        showStory(openingStory());
    });
}

void SceneGame_Zero::scriptDuel() {
    script.when([this] { return isAttacking(hero()); });
    script.after(2000);
    // An execution hides the HUD, and would hide the pointer with it.
    script.when([this] { return !battle().allRoleStand(); }, [this] { pointAtSkill(); });
    // The pointer only resumes the battle, so the cast comes from here. No step is taken while the
    // pointer holds the battle paused, hence it cannot come early.
    script.after(300, [this] { hero().skill(1); });
    script.when([this] { return isExecuteOffered() || hasFallen(monster1_); }, [this] { waitForExecute(); });
    script.when([this] { return hasFallen(monster1_); }, [this] { hero().rightBound = heroFront; });
    script.when([this] { return battle().getAllMonsters().empty(); }, [this] { bringBoss(); });
}

void SceneGame_Zero::pointAtSkill() {
    pause();
    hud().skillPanel->magic.change(fullMagic);
    hud().showSkillUI(true);
    const Vec2 button = hud().contentToLocal(hud().skillPanel->buttons().at(1)->localToContent());
    showGuidance_LU(app.ui, hud(), button + skillPointerOffset, text("tu_cv4"), [this] {
        resume();
        return true;
    });
}

bool SceneGame_Zero::isExecuteOffered() const {
    // The fallen test comes first because it also catches an empty handle, which the rest would
    // dereference.
    return !hasFallen(monster1_) && monster1_->executeGuidance && monster1_->executeGuidance->isShown();
}

void SceneGame_Zero::waitForExecute() {
    // The step may also have been taken because the monster fell or patience ran out. With no
    // prompt to strike, nothing here would end the pause.
    if (!isExecuteOffered()) {
        return;
    }
    pause();
    battle::ExecutePrompt& prompt = *monster1_->executeGuidance;
    // The prompt must go on running while the battle is paused, for striking it is what resumes
    // the battle.
    prompt.mainPoint.isPause = false;
    prompt.eventFunc = [this] { resume(); };
}

void SceneGame_Zero::bringBoss() {
    hud().showSkillUI(false);
    // This is the scene's own timer, not a script step, so the allies' steps go on meanwhile.
    after(3000, [this] { setRightBound(soldier2_, 2000); });

    auto& boss = dynamic_cast<battle::Boss1&>(*field().addEnemy("boss1_level1000"));
    boss.noSkillDamage = true;
    boss.info.critPro = 100;
    boss.leftBound = 1900;
    boss.defendParam = 0.1;
    boss_ = boss;
}

void SceneGame_Zero::scriptAllies() {
    // Static, because the steps that refer to these run long after this method has returned.
    static constexpr Ally ranger{"hero2", {5, 5, 15, 5}, 2, 1100, "tu_cv8"};
    static constexpr Ally thane{"hero3", {15, 50, 15, 5}, 1, 1320, "tu_cv10"};
    static constexpr Ally witch{"hero4", {5, 50, 5, 5}, 3, 1210, "tu_cv12"};
    constexpr double atHerosSide = 200;

    script.after(1500, [this] { hero2_ = join(ranger); });
    script.when([this] { return isAttacking(*hero2_); }, [this] { showOff(*hero2_, 3, "tu_cv9"); });
    script.after(1500, [this] { hero3_ = join(thane); });
    // With the hero at 1380 this holds from 1180 on, within the thane's bound of 1320.
    script.when([this] { return hero3_->x >= hero().x - atHerosSide; }, [this] { showOff(*hero3_, 2, "tu_cv11"); });
    script.after(300, [this] { hero4_ = join(witch); });
    script.when([this] { return isAttacking(*hero4_); }, [this] { showOff(*hero4_, 2, "tu_cv13"); });
}

Handle<battle::Hero> SceneGame_Zero::join(const Ally& ally) {
    const catalog::HeroPreset preset{
        .name = ally.name, .level = allyLevel, .skills = ally.skills, .pieces = {{{1, 6, 4}, {2, 3, 4}, {3, 3, 4}}}};
    catalog::HeroRecord record = app.catalog.heroList.getPresetHeroInfo(preset).value();
    // A range of a single line pins the hero to it.
    record.lineRange = {ally.line, ally.line};
    battle::Hero& joined = createHero(battle(), record, 0, {camera().leftCameraBound(), ally.rightBound});
    makeLegend(joined);
    speak(joined, ally.greeting);
    return joined;
}

void SceneGame_Zero::showOff(battle::Hero& ally, int skill, std::string_view textKey) {
    ally.skill(skill);
    speak(ally, textKey);
}

void SceneGame_Zero::speak(const battle::Hero& ally, std::string_view textKey) {
    showGameEventDialog(app.ui, hud(), allySlot, {{text(textKey), ally.name}});
}

void SceneGame_Zero::scriptFinale() {
    // The boss, at level 1000, outlives the scene.
    script.when([this] { return battle().getAllMonsters().size() == 1; },
                [this] {
                    // The close-up is framed from the hero's front post, wherever the fight has driven him.
                    camera().isCameraMoving = true;
                    // The move spans the lull of 800 ms and the close-up of 1000 ms, so the camera
                    // arrives as the zoom ends.
                    battle().timers().tween(camera().focusPoint,
                                            {.time = lullMs + closeUpMs, .x = heroFront, .easing = Easing::InOutQuad});
                });
    script.after(lullMs, [this] {
        boss_->hideBloodBar();
        glide(closeUpMs, 1.5, {-820, 50}, Easing::OutSine);
    });
    script.after(closeUpMs, [this] {
        boss_->hideBloodBar();
        boss_->playAction(battle::Action::Skill);
    });
    script.after(500, [this] { boss_->image.timeScale = 0.3; });
    script.after(2000, [this] {
        epilogue_ = app.ui.layouts.build(hud(), "Guidance", "epilogue");
        epilogue_->setPosition(app.engine.centre() + epilogueFromCentre);
        battle().timers().tween(epilogue_->get("white"), {.time = whiteOutMs, .alpha = 1});
    });
    // The text starts only once the white is full, and the scene is left once the text is.
    script.after(whiteOutMs,
                 [this] { battle().timers().tween(epilogue_->get("text"), {.time = epilogueMs, .alpha = 1}); });
    script.after(epilogueMs, [this] { app.scenes.gotoScene("SceneMenu"); });
}

} // namespace torvane
