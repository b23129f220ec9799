/*
 * Builds a battle from its level record and runs it until a result is shown. createSceneBG makes
 * the camera, HUD, battle and field that the later steps reach through the accessors, so it has to
 * come first. After that, update drives each frame: it does nothing while the battle is paused,
 * handles the outcome once, follows the hero, runs the variant's script, then updates the camera
 * and the HUD. Stories, monster introductions and the pause menu each pause the battle and depend
 * on a later resume.
 */
#include "screens/battle/OriginalSceneGame.h"

#include "catalog/Inventory.h"
#include "catalog/UnitId.h"
#include "screens/battle/MonsterIntro.h"
#include "shell/DropRate.h"
#include "shell/Marquee.h"
#include "shell/Screen.h"

namespace torvane {

using battle::Outcome;

namespace {

constexpr double towerPushHpFactor = 2;
constexpr double cameraLead = 150;
constexpr double arrowInset = 30;

constexpr double introDelayMs = 100;
/// Only the first of these that a level brings is introduced.
constexpr const char* introducedMonsters[] = {"monster28", "monster29"};

constexpr double winDelayMs = 2000;
constexpr double resultDelayMs = 3000;
/// The death of the hero or of the last boss plays in slow motion.
constexpr double slowEndDelayMs = 5000;

} // namespace

const catalog::LevelRecord& OriginalSceneGame::recordOf(catalog::MapId map) const {
    return app.catalog.levels.all(params.isElite).at(map);
}

void OriginalSceneGame::createUI() {
    createLevel();
    addMarquee(app, view(), MarqueeMode::QueueOnly);
}

// The food panel is still built by createLevel, and is only hidden afterwards.
void SceneGame_SpecialEvent::createUI() {
    createLevel();
    hud().showFoodUI(false);
}

// The hero comes before the control UI, because switching auto-run on there sets a flag on the
// hero and would otherwise miss it.
void OriginalSceneGame::createLevel() {
    createSceneBG(level().mission);
    createMainHero(params.hero.name);
    initMapMonster();
    createControlUI();
    createFoodUI(params.soldiers);
    createSkillUI();
}

void OriginalSceneGame::createSceneBG(const std::vector<catalog::Mission>& missions) {
    // A map without a battlefield throws here, before anything has been added to the view.
    const catalog::Battlefield layout = app.catalog.levels.battlefield(mapId(), params.isElite).value();
    addTouchArea();
    camera_ = &view().add<BattleCamera>(app.ui, layout);
    hud_ = &view().add<BattleHud>(app.ui, *camera_);
    // The presenter and the battle need each other: the battle's services hold a reference to the
    // presenter, so it is made first and told of the battle afterwards.
    presenter_.emplace(app.ui, view(), *camera_, *hud_);

    const battle::BattleServices services{app.ui, app.catalog, app.serverData, app.keep<DropRate>(), *presenter_};
    battle_ = &camera_->getLayer(BattleCamera::collisionLayer).add<battle::Battle>(services, params.map, level().mode);
    battle_->addFocusBody(camera_->focusPoint);
    presenter_->setBattle(*battle_);
    battle_->missions.initMissions(missions);

    // Without enemy player data the field gets default castle levels. The last argument is 2 on
    // maps of the tower push world and 1 elsewhere; it goes by mapId, so a changeMap decides it.
    field_.emplace(*battle_, hud_->strip, layout,
                   params.enemyPlayerData ? params.enemyPlayerData->baseData : catalog::CastleLevels(),
                   mapId().world == catalog::towerPushWorld ? towerPushHpFactor : 1);
    control_.emplace(*battle_, *hud_, app.flurry);
}

void OriginalSceneGame::addTouchArea() {
    Node& area = ui::addScreenCover(view());
    area.name = "battlefield";
    area.onTouch = [this, &area](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            area.takeFocus(touch);
        }
        clickScreen(touch);
        return true;
    };
}

// A preset hero in the map's record wins over heroName, which is then not looked up at all.
// Without a preset, a name that the hero list cannot resolve throws.
battle::Hero& OriginalSceneGame::createMainHero(const std::string& heroName, std::optional<double> x) {
    const std::optional<catalog::HeroRecord>& preset = recordOf(mapId()).hero;
    battle::Hero& hero = field().createMainHero(
        preset ? *preset : app.catalog.heroList.getHeroInfo(app.serverData, {heroName}).value(), x);
    camera().setCameraFocus(hero.position(), cameraLead);
    return hero;
}

void OriginalSceneGame::initMapMonster() {
    // A map without a wave script simply gets no waves.
    if (auto script = app.catalog.levels.waveScript(mapId(), params.isElite)) {
        battle().waves.initMapMonster(
            std::move(*script), [this](const catalog::SpawnEntry& entry) { spawnEnemy(entry); },
            [this](const catalog::SpawnEntry& entry) { spawnSoldier(entry); });
    }
}

void OriginalSceneGame::spawnEnemy(const catalog::SpawnEntry& entry) {
    field().addEnemy(entry.unit);
    // The enemy is already on the field when its story pauses the battle. A campaign level that
    // has been cleared skips the story; maps outside the campaign show it each time.
    if (entry.story && !(mapId().isCampaign() && catalog::isCleared(app.serverData, mapId()))) {
        showStory(*entry.story);
    }
}

void OriginalSceneGame::spawnSoldier(const catalog::SpawnEntry& entry) {
    // addSoldier may give no unit, and then there is nobody to speak the bubble.
    if (battle::Unit* unit = field().addSoldier(entry.unit); unit && !entry.bubble.empty()) {
        field().sayWhenSeen(*unit, entry.bubble);
    }
}

void OriginalSceneGame::createControlUI() {
    hud().createArrows(arrowInset);
    hud().pauseBtn().isVisible = !app.help.isHelp();
    hud().pauseBtn().onTouch = [this](const Touch& touch) {
        // The touch is consumed even when the battle is paused or decided, but then no overlay
        // opens.
        if (touch.phase == TouchPhase::Began && !battle().isPaused() && !battle().isGameOver()) {
            app.music.playSoundEffect("common_click");
            showPauseOverlay();
        }
        return true;
    };
    // Needs both the HUD, whose button shows the state, and the main hero, if there is one.
    control().setAutoGame(true);
    hud().createModeTimers(battle(), level());
}

void OriginalSceneGame::createFoodUI(const std::vector<SoldierPair>& team) {
    hud().foodPanel.emplace(battle(), hud().get<Group>("bottomUI"), field().baseInfo(), team,
                            [this](const SoldierPair& soldier) {
                                field().addSoldier(catalog::UnitId{soldier.name, soldier.level}.text());
                            });
    hud().showFoodUI(true);
}

void OriginalSceneGame::createSkillUI() {
    hud().skillPanel.emplace(battle(), hud().get<Group>("bottomUI"), field().baseInfo());
    hud().showSkillUI(true);
}

void OriginalSceneGame::didShow() {
    app.music.playMusic("gameMusic");
    app.engine.onSystem.connect(*this, [this](SystemEvent event) {
        // Over a story or the missions the pause overlay would take their place, and once the battle is decided its
        // menu would throw the result away.
        const bool isBusy = battle().isPaused() || battle().isGameOver() || !app.scenes.overlayName().empty();
        // A hidden pause button also rules out this automatic pause, so levels played under help
        // and scenes that hide the button carry on.
        if (event == SystemEvent::Suspend && hud().pauseBtn().isVisible && !isBusy) {
            showPauseOverlay();
        }
    });
    for (const char* monster : introducedMonsters) {
        if (std::ranges::count(recordOf(mapId()).newMonsters, monster, &catalog::PreviewUnit::name) > 0) {
            after(introDelayMs, [this, monster] { showGameStartEvent(monster); });
            break;
        }
    }
}

void OriginalSceneGame::destroyUI() {
    // The pause also held the skeletons that outlive this scene.
    app.ui.spineEditor.resumeAllAnimations();
    app.music.fadeOut(true);
}

void OriginalSceneGame::pause() {
    battle().pause();
}

void OriginalSceneGame::resume() {
    battle().resume();
    // Steering from before the pause ends here, so the hero does not walk on for a finger that may
    // have lifted in the meantime.
    releaseHeroControl(battle());
}

void OriginalSceneGame::showPauseOverlay() {
    releaseHeroControl(battle());
    pause();
    app.scenes.showOverlay("ScenePauseOverlay");
}

void OriginalSceneGame::showStory(const catalog::Dialogue& story) {
    if (!battle().isGameOver()) {
        pause();
        // Beneath the dialogue the HUD would show through: its strips behind the portraits, its pause button under
        // Skip. A second story while one is open is not shown, and the HUD comes back as the first found it.
        if (!hudBeforeStory_) {
            hudBeforeStory_ = std::exchange(hud().isVisible, false);
        }
        app.scenes.showOverlay("SceneStoryOverlay", story);
    }
}

void OriginalSceneGame::refreshScene() {
    // The value is set only if a story hid the HUD. After the pause overlay it is empty, and the
    // HUD stays as it is.
    if (const std::optional<bool> wasShown = std::exchange(hudBeforeStory_, std::nullopt)) {
        hud().isVisible = *wasShown;
    }
    resume();
}

void OriginalSceneGame::showGameStartEvent(const std::string& monster) {
    // Pausing stops update as well, so the script and the end of the battle wait until the
    // introduction closes.
    pause();
    hud().isVisible = false;
    view().add<MonsterIntro>(app.ui, monster, [this] {
        resume();
        hud().isVisible = true;
    });
}

void OriginalSceneGame::update() {
    if (battle().isPaused()) {
        return;
    }
    // The flag is set only once there is an outcome, so gameOver runs a single time although
    // update goes on during the delay before the result.
    if (const auto outcome = battle().isGameOver(); outcome && !std::exchange(isEndHandled_, true)) {
        gameOver(*outcome);
    }
    followHero();
    updateScript();
    // Asked after the variant's script has run, so that a scene which is no longer alive leaves
    // the camera and HUD alone.
    if (alive()) {
        camera().update();
        hud().update();
    }
}

void OriginalSceneGame::followHero() {
    // A hero marked as NPC is not followed, which leaves the focus point to other code, and a
    // camera movement in progress is not overridden.
    if (const battle::Hero* hero = battle().mainHero(); hero && !hero->isNPC && !camera().isCameraMoving) {
        camera().focusPoint.setPosition(hero->position());
    }
}

// A win outside PvP leads to the missions overlay, and every other decided battle to SceneResult.
// An abandoned battle only loses its HUD here.
void OriginalSceneGame::gameOver(Outcome outcome) {
    hud().isVisible = false;
    if (outcome == Outcome::Abandon) {
        return;
    }
    const bool won = outcome == Outcome::Win;
    const bool isPvp = catalog::isPvp(battle().gameMode);
    if (won) {
        app.music.playSoundEffect("battle_cheer");
    }
    if (won && !isPvp) {
        after(battle().missions.readyShowBossDieSPE() ? slowEndDelayMs : winDelayMs, [this] { showMissionResult(); });
        return;
    }
    const battle::Hero* hero = battle().mainHero();
    // A missing hero counts as fallen. A lost level thus waits 5 seconds if the hero is dead or
    // gone and 3 if it still lives; PvP waits 3 either way.
    const bool hasHeroFallen = !isPvp && (!hero || hero->hp <= 0);
    after(hasHeroFallen ? slowEndDelayMs : resultDelayMs, [this, won] {
        // A win that gets this far is a PvP win, since the others have returned above.
        app.scenes.gotoScene(
            "SceneResult",
            ResultParams{.won = won, .isElite = params.isElite, .enemyPlayerData = params.enemyPlayerData});
    });
}

void OriginalSceneGame::showMissionResult() {
    // Uses params.map, not mapId: the missions belong to the chosen level even when changeMap
    // lends it another battlefield.
    MissionCheckParams check{.map = params.map, .isElite = params.isElite};
    for (const battle::MissionState& mission : battle().missions.getMissionInfo()) {
        check.achieved.push_back(mission.isAchieved());
    }
    app.scenes.showOverlay("SceneMissionResultOverlay", std::move(check));
}

} // namespace torvane
