/*
 * Moves between screens and keeps the way back. The history and the overlay stack hold names and
 * parameters, not live screens, so going back or uncovering an overlay builds it again through
 * gotoScene or showOverlay. Since those put their entry on the stack themselves, callers first
 * take the target off. The scene's name also decides whether the top bar shows.
 */
#include "shell/SceneWrapper.h"

#include <algorithm>
#include <span>

#include "base/Strings.h"
#include "client/LocalSave.h"
#include "shell/Help.h"
#include "shell/OriginalScene.h"
#include "shell/TopBar.h"
#include "shell/params/BattleParams.h"

namespace torvane {

namespace {

constexpr double battleFadeMs = 100;
constexpr double overlayFadeInMs = 100;
constexpr double overlayFadeOutMs = 200;

constexpr std::string_view rosterScenes[] = {"SceneItems", "SceneSoldiers", "SceneHero", "SceneCastle"};

/// Besides every battle.
constexpr std::string_view barFreeScenes[] = {
    "SceneDayReward", "SceneRegister", "SceneUserLogin", "SceneGroup",       "SceneChangeGroup",       "SceneLogin",
    "SceneBinding",   "SceneStory",    "SceneLoading",   "SceneMenuLoading", "ScenePvPOverlay_ranking"};

constexpr std::string_view barHidingOverlays[] = {
    "ScenePvPOverlay_attack",  "ConfirmOverlay",          "ScenePvPOverlay_fight",
    "ScenePvPOverlay_ranking", "ScenePvPOverlay_rewards", "ScenePvPOverlay_rule",
    "SceneSoldier_advanced",   "SceneItems_advanced",     "SceneHero_advanced"};

bool isAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// A battle is any scene with "SceneGame" somewhere in its name, not one exact name.
bool isBattle(std::string_view name) {
    return contains(name, "SceneGame");
}

bool showsBar(std::string_view scene) {
    return !isBattle(scene) && !isAmong(barFreeScenes, scene);
}

// The stack must not be empty: back() and pop_back() have no check of their own.
SceneWrapper::Entry pop(std::vector<SceneWrapper::Entry>& stack) {
    SceneWrapper::Entry top = std::move(stack.back());
    stack.pop_back();
    return top;
}

} // namespace

void SceneWrapper::gotoScene(std::string name, ScreenParams params) {
    const ScreenTable::Factory* make = app_.screens.find(name, params);
    if (!make) {
        return;
    }
    app_.game.save();
    overlays_.clear();
    // By now the game is saved and the overlay stack is empty, even if the scene stays. Parameters
    // passed for the scene already on screen are dropped.
    if (isCurrentScene(name)) {
        return;
    }
    app_.ui.special.clear();
    app_.help.deleteBtns();
    app_.engine.scenes().removeScene();

    Entry entry{std::move(name), std::move(params)};
    // This may complete the parameters, so it must come before both the history and the factory
    // read them.
    passOnMaps(entry);
    record(entry);
    if (showsBar(entry.name)) {
        app_.topBar.enter(entry.name);
    } else {
        app_.topBar.hide();
    }
    app_.engine.scenes().gotoScene(entry.name, (*make)(app_, entry.params), isBattle(entry.name) ? battleFadeMs : 0);
}

void SceneWrapper::record(const Entry& entry) {
    if (isBattle(entry.name) || entry.name == "SceneMenuLoading" || entry.name == "SceneStory") {
        return;
    }
    // Roster screens replace each other in the history. From SceneMenu, SceneHero,
    // SceneHeroDetail, going to SceneItems drops the last two and leaves SceneMenu, SceneItems, so
    // one step back leads to the menu.
    if (isAmong(rosterScenes, entry.name)) {
        if (!history_.empty() && history_.back().name == "SceneHeroDetail") {
            history_.pop_back();
        }
        if (!history_.empty() && isAmong(rosterScenes, history_.back().name)) {
            history_.pop_back();
        }
    }
    history_.push_back(entry);
}

void SceneWrapper::passOnMaps(Entry& entry) {
    if (entry.name == "SceneMap") {
        // The cast gives null for empty parameters, and the map then counts as entered with the
        // defaults.
        const auto* map = std::any_cast<MapParams>(&entry.params);
        nextMapParams_ = map ? *map : MapParams();
    } else if (const auto* battle = std::any_cast<BattleParams>(&entry.params); battle && isBattle(entry.name)) {
        lastBattleMap_ = battle->map;
    } else if (auto* result = std::any_cast<ResultParams>(&entry.params); result && !result->mapID) {
        result->mapID = lastBattleMap_;
    }
}

void SceneWrapper::showOverlay(const std::string& name, const ScreenParams& params) {
    const ScreenTable::Factory* make = app_.screens.find(name, params);
    if (!make) {
        return;
    }
    app_.topBar.resetBtns();
    if (!overlays_.empty() && overlays_.back().name == name) {
        // Drawing again shows the new prizes in the same overlay.
        if (name != "SceneLuckdraw_overlay") {
            return;
        }
        // The old entry goes first, so that the overlay is on the stack once and a single
        // hideOverlay closes it.
        overlays_.pop_back();
    }
    overlays_.push_back({name, params});
    if (isAmong(barHidingOverlays, name)) {
        app_.topBar.hide();
    } else {
        app_.topBar.hideBtn_back();
    }
    app_.engine.scenes().showOverlay(name, (*make)(app_, params), overlayFadeInMs);
}

void SceneWrapper::hideOverlay() {
    if (!overlays_.empty()) {
        overlays_.pop_back();
    }
    if (!overlays_.empty()) {
        // The entry is taken off because showOverlay pushes it again. Left on top, it would match
        // the name asked for, and showOverlay would return without drawing it.
        const Entry below = pop(overlays_);
        showOverlay(below.name, below.params);
        return;
    }
    // Whichever overlay of the stack hid the bar, the scene gets it back.
    const std::string scene = sceneName();
    if (showsBar(scene) && !app_.topBar.isVisible) {
        app_.topBar.show(scene);
    } else {
        app_.topBar.showBtn_back(scene);
    }
    app_.engine.scenes().hideOverlay(overlayFadeOutMs);
}

void SceneWrapper::previous() {
    if (history_.size() < 2) {
        return;
    }
    // The last entry is the current screen and the one before it the target; gotoScene records the
    // target anew. SceneMenu, SceneMap, SceneLoading thus becomes SceneMenu, SceneMap.
    const Entry current = pop(history_);
    Entry target = pop(history_);
    if (target.name == "SceneResult") {
        gotoScene("SceneMenu");
    } else if (current.name == "SceneLoading" && target.name == "SceneCompetitiveTeam") {
        // The history shrinks to the menu, so that a step back from the expedition map leads
        // there.
        history_ = {{"SceneMenu"}};
        gotoScene("SceneExpeditionMap");
    } else {
        gotoScene(std::move(target.name), std::move(target.params));
    }
}

void SceneWrapper::restartGame() {
    constexpr size_t resultLoadingAndStart = 3;
    // Battles are not recorded, so the end of the history reads, say, SceneMap, SceneLoading,
    // SceneResult. Dropping the result lets previous() skip the loading screen and land on
    // SceneMap.
    if (history_.size() >= resultLoadingAndStart) {
        history_.pop_back();
        previous();
    }
}

void SceneWrapper::nextGame(bool isElite) {
    nextMapParams_.isElite = isElite;
    gotoScene("SceneMap", nextMapParams_);
}

std::string SceneWrapper::sceneName() const {
    const Scene* scene = app_.engine.scenes().scene();
    return scene ? scene->sceneName() : "";
}

std::string SceneWrapper::overlayName() const {
    const Scene* overlay = app_.engine.scenes().overlay();
    return overlay ? overlay->sceneName() : "";
}

OriginalScene* SceneWrapper::currentScene() const {
    // Also null for a scene that is not an OriginalScene.
    return dynamic_cast<OriginalScene*>(app_.engine.scenes().scene());
}

} // namespace torvane
