/*
 * Moves a player through menu, map, battle and result by tapping named nodes and waiting for what
 * follows. The loops take one look, clear one obstacle, wait and look again, up to a fixed number
 * of glances. dismissAll() lies beneath most steps, and toMenu() builds on it to give the screens
 * a known starting point. A level runs through openNextLevel(), startBattle(), fight() and
 * leaveResult(), each of which expects the screen that the one before leaves behind. Time skipped
 * for action points adds up in waitedMs_.
 */
#include "dev/driver/Wayfinder.h"

#include "catalog/ActionCost.h"
#include "catalog/MapId.h"
#include "dev/driver/NodeSearch.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane::dev {

namespace {

constexpr int mostGlances = 100;
constexpr double longestBattleMs = 200'000;
// The LL factor keeps this, and the products made with it, in 64 bits.
constexpr int64_t msPerAction = catalog::apInterval * 1000LL;

/// Beside the panel of a sweep's results, where a touch closes it.
constexpr Vec2 besidePanel{60, 400};

/// The buttons that lead back towards the menu, in the order that they are tried.
constexpr std::string_view waysBack[] = {"top.back.houtui", "btn_close", "btn_btn2"};

} // namespace

// Clears one thing per glance, and the order decides which: a popup comes before whatever lies
// under it, and a story overlay is skipped by its own button before the general cases. It returns
// only when a glance finds nothing, and throws after a hundred.
void Wayfinder::dismissAll() {
    for (int glance = 0; glance < mostGlances; ++glance) {
        if (game_.app().popups.getIsDisplay()) {
            game_.tap(game_.isShown("popup.close") ? "popup.close" : "popup.okBtn");
        } else if (game_.isShown("newHero")) {
            // It takes a touch only once it greets the hero.
            if (game_.isShown("newHero.greeting")) {
                game_.tapAt(game_.app().engine.centre());
            }
        } else if (pupil_.isPointedAt()) {
            pupil_.follow();
        } else if (game_.overlay() == "SceneStoryOverlay") {
            game_.tap("skipBtn.yellowBtn");
        } else if (const std::string close = game_.overlay() + ".btn_close";
                   !game_.overlay().empty() && game_.isShown(close)) {
            game_.tap(close);
        } else if (!game_.overlay().empty()) {
            game_.tapAt(game_.app().engine.centre());
        } else {
            return;
        }
        game_.wait(glanceMs);
    }
    throw std::runtime_error(fmt::format("Cannot leave {} {}", game_.overlay(), game_.popupText()));
}

void Wayfinder::toMenu() {
    for (int glance = 0; glance < mostGlances; ++glance) {
        dismissAll();
        // What a claim or a win brings may come a moment later.
        game_.wait(glanceMs);
        if (!game_.overlay().empty() || game_.app().popups.getIsDisplay()) {
            continue;
        }
        const std::string scene = game_.scene();
        if (scene == "SceneMenu") {
            // The buildings rise, and a guide or a bonus may come with them.
            game_.wait(arrivalMs);
            // Checked again after the wait, because the menu counts as reached only if it stayed
            // clear for that long.
            if (game_.overlay().empty() && !game_.app().popups.getIsDisplay() && !pupil_.isPointedAt() &&
                game_.scene() == "SceneMenu") {
                return;
            }
            continue;
        }
        // An undecided battle is fought out; a decided one falls through to the ways back.
        if (scene.starts_with("SceneGame") && !battleScene(game_).battle().isGameOver()) {
            fight();
        } else if (const auto way = std::ranges::find_if(waysBack, [this](auto path) { return game_.isShown(path); });
                   way != std::end(waysBack)) {
            game_.tap(*way);
        }
        game_.wait(arrivalMs);
    }
    throw std::runtime_error(fmt::format("No way back to the menu from {}", game_.scene()));
}

void Wayfinder::openFromMenu(std::string_view building, std::string_view screen) {
    toMenu();
    game_.tap(building);
    game_.waitFor(screen);
    game_.wait(arrivalMs);
    dismissAll();
}

void Wayfinder::openFromBottomMenu(const std::string& button, std::string_view screen) {
    toMenu();
    // The button shows only while the menu is unfolded, so a tap on btnsBtn when it is visible
    // already would be one too many.
    if (!game_.isShown(button)) {
        game_.tap("btnsBtn");
        game_.wait(arrivalMs);
    }
    game_.tap(button);
    game_.waitFor(screen);
    dismissAll();
}

bool Wayfinder::openMap(int chapter, bool isElite) {
    openFromMenu("playBtn", "SceneChapter");
    game_.tap(fmt::format("chapter{}.zj_1", chapter));
    game_.wait(arrivalMs);
    // A closed chapter leaves the scene as it was, so this must be asked before waitFor(), which
    // expects the map.
    if (game_.scene() != "SceneMap") {
        return false;
    }
    game_.waitFor("SceneMap");
    game_.wait(arrivalMs);
    dismissAll();
    if (isElite) {
        game_.tap("elite");
        game_.wait(arrivalMs);
        dismissAll();
    }
    return true;
}

// A caller has to read isDone as well: a closed chapter and a finished one both come back without
// a level.
Offer Wayfinder::openNextLevel(int chapter, bool isElite) {
    if (!openMap(chapter, isElite)) {
        return {};
    }
    for (int level = 1; level <= catalog::levelsPerChapter; ++level) {
        if (const std::string point = fmt::format("point{}.game_on", level); game_.isShown(point)) {
            openPoint(point);
            game_.tap("btn_go");
            game_.waitFor("ScenePrepare");
            dismissAll();
            return {.level = level};
        }
    }
    return {.isDone = true};
}

void Wayfinder::openPoint(const std::string& point) {
    std::optional<Vec2> before;
    for (int glance = 0; glance < mostGlances; ++glance) {
        const Vec2 centre = game_.centreOf(point);
        // Two glances in a row must find the same x, so the first never counts as standing.
        const bool stands = before && before->x == centre.x;
        before = centre;
        const bool isOnScreen = centre.x > 0 && centre.x < game_.app().engine.width();
        // A point on the screen must also be uncovered. When the glances run out, the tap is made
        // all the same.
        if (stands && (!isOnScreen || !coverOf(game_.node(point), centre))) {
            break;
        }
        game_.wait(glanceMs);
    }
    game_.wait(arrivalMs);
    game_.tap(point);
    game_.waitFor("SceneMapOverlay");
}

bool Wayfinder::sweep(std::string_view button, int actionCost) {
    const auto& popups = game_.app().popups;
    game_.tap(button);
    // Two different popups can follow the button, and only the action points tell them apart, so
    // this test must come before the one that agrees to pay.
    if (popups.getIsDisplay() && game_.app().serverData.general.actions < actionCost) {
        game_.tap("popup.close"); // The offer of action points.
        return false;
    }
    if (popups.getIsDisplay()) {
        game_.tap("popup.okBtn"); // The diamonds for the missing tickets.
        // A popup that still stands after the payment was agreed to means that the sweep was
        // refused.
        if (popups.getIsDisplay()) {
            dismissAll();
            return false;
        }
    }
    for (int glance = 0; glance < mostGlances && game_.isShown("sweepPanel"); ++glance) {
        game_.wait(arrivalMs);
        game_.tapAt(besidePanel);
    }
    return true;
}

void Wayfinder::startBattle(int actionCost) {
    for (int glance = 0; glance < mostGlances; ++glance) {
        game_.tap("btn_playBtn");
        if (game_.app().popups.getIsDisplay() && game_.isShown("popup.close")) {
            game_.tap("popup.close");
            // At least one point is waited for, so that every retry moves the clock on: a cost of
            // 6 with 2 in hand waits for 4, with 6 in hand for 1.
            waitForActions(std::max(1, actionCost - game_.app().serverData.general.actions));
            continue;
        }
        dismissAll();
        game_.waitUntil([this] { return game_.scene().starts_with("SceneGame"); });
        return;
    }
    throw std::runtime_error("The battle does not start");
}

BattleReport Wayfinder::fight() {
    game_.waitUntil([this] { return game_.scene().starts_with("SceneGame"); }, longestBattleMs);
    game_.settle();
    // The arena and the mine fight themselves, and the player only watches.
    const std::string scene = game_.scene();
    return ScriptedPlayer(game_, scene == "SceneGame_PVP_Arena" || scene == "SceneGame_PVP_Mine").play();
}

// Expects a battle that is decided or will end by itself, as it first waits for the battle scene
// to go.
void Wayfinder::leaveResult() {
    game_.waitUntil([this] { return !game_.scene().starts_with("SceneGame"); }, longestBattleMs);
    for (int glance = 0; game_.scene() != "SceneResult" && glance < mostGlances; ++glance) {
        dismissAll();
        game_.wait(glanceMs);
    }
    game_.wait(arrivalMs * 2);
    dismissAll();
    // Only the menu follows a battle that leads nowhere further.
    game_.tap(game_.isShown("btn_btn2") ? "btn_btn2" : "btn_btn1");
    game_.wait(arrivalMs);
}

void Wayfinder::waitForActions(int actions) {
    if (actions > 0) {
        game_.skip(actions * msPerAction);
        waitedMs_ += actions * msPerAction;
    }
}

// The cast comes before the division and keeps the fraction: 129,600,000 ms give 1.5. Only time
// skipped by waitForActions() is counted.
double Wayfinder::waitingDays() const {
    return static_cast<double>(waitedMs_) / msPerDay;
}

} // namespace torvane::dev
