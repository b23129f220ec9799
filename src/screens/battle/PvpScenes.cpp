/*
 * Runs battles between two players' teams. The shared createUI builds the field, releases both
 * sides' squads at intervals and starts a clock that ends the battle as a loss; createSides adds
 * what differs between the kinds, such as heroes and controls. The scripts then decide wins by
 * whether a side is wiped out, which can hold only after the last squad has been released.
 */
#include "screens/battle/PvpScenes.h"

#include "shell/Marquee.h"
#include "shell/Screen.h"

namespace torvane {

using battle::Outcome;
using catalog::Side;

namespace {

constexpr size_t squadCount = 3;
constexpr double squadIntervalMs = 5000;
constexpr double squadSpacing = 20;

constexpr int usualSeconds = 120;
constexpr int mineSeconds = 60;

constexpr double watchedArrowInset = 80;
constexpr double arenaHeroInset = 100;
constexpr double arenaEnemyHeroMargin = 400;
constexpr double expeditionHeroX = -100;

/// Calls `enter` with each unit id of a squad, and how far behind the first it stands.
template <class Enter>
void march(const Squads& squads, size_t index, Enter enter) {
    // A squad that is absent or empty adds nobody. In a full one the third unit stands 40 behind
    // the first.
    for (size_t place = 0; index < squads.size() && place < squads[index].size(); ++place) {
        enter(squads[index][place], squadSpacing * static_cast<double>(place));
    }
}

} // namespace

void PvpScene::createUI() {
    createSceneBG({});
    for (size_t index = 0; index < squadCount; ++index) {
        // The squads come at 0, 5 and 10 seconds.
        after(squadIntervalMs * static_cast<double>(index), [this, index] { releaseSquad(index); });
    }
    createSides();
    hud().showHeroUI(false);
    // Has to follow createSides, because createControlUI may make the button visible again.
    hud().pauseBtn().isVisible = false;
    hud().showClock(clockSeconds(), [this] { battle().endGame(Outcome::Lose); });
    addMarquee(app, view(), MarqueeMode::QueueOnly);
}

int PvpScene::clockSeconds() const {
    return usualSeconds;
}

void PvpScene::releaseSquad(size_t index) {
    const catalog::RefreshPoints& points = field().points;
    march(params.enemyPlayerData.value().soldiers, index,
          [&](const std::string& id, double behind) { field().addEnemy(id, points.rightBound + behind); });
    march(params.playerData.value().soldiers, index,
          [&](const std::string& id, double behind) { field().addSoldier(id, points.leftBound - behind); });
    // Counts releases, not units, so even an empty squad brings the total to the three that
    // isWipedOut waits for.
    ++squadsReleased_;
}

battle::Hero& PvpScene::createOwnHero(double x) {
    return createMainHero(params.playerData.value().hero, x);
}

void PvpScene::createEnemyHero(double x, double leftBound) {
    const std::optional<catalog::HeroPreset>& preset = params.enemyPlayerData.value().hero;
    // Without a preset, or a record for it, the enemy simply has no hero.
    if (const auto record = preset ? app.catalog.heroList.getPVPEnemyHeroInfo(*preset) : std::nullopt) {
        createHero(battle(), *record, x, {leftBound, camera().rightCameraBound()});
    }
}

bool PvpScene::isWipedOut(Side side) const {
    return squadsReleased_ == squadCount && battle().unitsOf(side).empty();
}

void WatchedPvpScene::createSides() {
    frontLine_.emplace(battle(), camera());
    hud().createArrows(watchedArrowInset);
    hud().hideALLUI();
}

void WatchedPvpScene::updateScript() {
    // The player's side is checked first, so if both are empty in the same frame the battle is
    // lost.
    if (isWipedOut(Side::Player)) {
        battle().endGame(Outcome::Lose);
    } else if (isWipedOut(Side::Enemy)) {
        battle().endGame(Outcome::Win);
    }
    frontLine_->update();
}

void SceneGame_PVP_Arena::createSides() {
    battle::Hero& hero = createOwnHero(arenaHeroInset);
    hero.isAuto = true;
    // Keeps the scene's followHero from pulling the focus point back to the hero, against the
    // front line camera.
    hero.isNPC = true;
    createEnemyHero(camera().rightCameraBound() - arenaHeroInset, camera().leftCameraBound() + arenaEnemyHeroMargin);
    // Comes last because creating the own hero points the camera at it, and the front line camera
    // then starts from the middle.
    WatchedPvpScene::createSides();
}

int SceneGame_PVP_Mine::clockSeconds() const {
    return mineSeconds;
}

void SceneGame_PVP_Expedition::createSides() {
    createOwnHero(expeditionHeroX);
    createEnemyHero(camera().rightCameraBound(), camera().leftCameraBound());
    createControlUI();
    createSkillUI();
}

void SceneGame_PVP_Expedition::updateScript() {
    // A building that no longer exists counts as fallen, just like a dead one.
    const auto hasFallen = [](const auto& building) { return !building || building->isDead(); };
    // Units, castle and towers must all be gone; with no towers on the field, the last condition
    // holds by itself. An empty player side does not end the battle here.
    if (isWipedOut(Side::Enemy) && hasFallen(field().enemyBase) &&
        std::ranges::all_of(field().enemyTowers, hasFallen)) {
        battle().endGame(Outcome::Win);
    }
}

} // namespace torvane
