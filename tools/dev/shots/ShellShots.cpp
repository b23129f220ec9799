/*
 * Lists the shots of what can appear on top of any screen: the bar's menu, popups, toasts, the
 * native alert, the loading sign and the guidance. Apart from one toast over the missions, they
 * lie over the blank scene. Some are reached as a player would reach them, by a tap or the Back
 * key. The others are opened by a direct call on the current scene or the app, because the
 * situation that leads to them would be laborious to bring about.
 */
#include "dev/shots/Shots.h"
#include "engine/Native.h"
#include "shell/Guidance.h"
#include "shell/LoadingIndicator.h"
#include "shell/OriginalScene.h"
#include "shell/TopBar.h"

namespace torvane::dev {

namespace {

/// Something that is opened over the blank scene, with the current language's texts at hand.
Shot opening(std::string name, std::function<void(OriginalScene&, App&)> open) {
    // Scene and app are fetched when the play runs. The shots are listed without a game, so texts
    // and scene can be had no sooner than this.
    return {.name = std::move(name), .scene = {blankScene}, .play = [open = std::move(open)](Driver& game) {
                open(*game.app().scenes.currentScene(), game.app());
            }};
}

// For popups that a button of the bar opens, so that the shot goes through the button's own
// handling.
Shot tapping(std::string name, std::string path) {
    return {.name = std::move(name), .scene = {blankScene}, .play = [path = std::move(path)](Driver& game) {
                game.tap(path);
            }};
}

// The count is set first, then the badges are refreshed from the data, and the menu is opened
// last. In another order the menu could come up with the old badges.
void openMenuWithBadges(Driver& game) {
    game.app().serverData.tipsdata.dayCount = 12;
    game.app().topBar.setRedTips();
    game.tap("btnsBtn");
}

// Shows both variants in one picture, at places far enough apart to be told apart. The function
// passed to each answers false every time it is asked.
void pointBothWays(OriginalScene& scene, App& app) {
    showGuidance_RU(app.ui, scene.view(), {200, 480}, app.language["upgrade_msg"], [] { return false; });
    showGuidance_LU(app.ui, scene.view(), {800, 400}, app.language["save_change"], [] { return false; });
}

} // namespace

// The popups get empty callbacks where nothing is to follow, as no button in them is tapped. The
// level gate is asked for level 99, a height chosen to make the check fail and the popup appear.
Shots shellShots() {
    return {
        {.scene = {blankScene}},
        {.name = "bar-menu", .scene = {blankScene}, .play = openMenuWithBadges},
        tapping("popup-buyCoins", "bar.coin"),
        tapping("popup-buyActions", "bar.actions"),
        {.name = "popup-exit", .scene = {blankScene}, .play = [](Driver& game) { game.key(Key::Back); }},
        opening("popup-levelGate", [](OriginalScene& scene, App&) { scene.checkUgradeLevel(99); }),
        opening("popup-backSave",
                [](OriginalScene& scene, App& app) { scene.showPopup_backSave(app.language["save_change"], {}); }),
        opening("popup-version",
                [](OriginalScene& scene, App& app) { scene.showPopup_S_version(app.language["Err_8"], {}, {}); }),
        opening("popup-retry", [](OriginalScene& scene, App&) { scene.showPopup_retry({}); }),
        opening("popup-eliteTries",
                [](OriginalScene& scene, App& app) { scene.showBuyEliteNum(app.language["no_Count"]); }),
        opening("popup-code", [](OriginalScene& scene, App&) { scene.showCodePop([](const std::string&) {}); }),
        opening("popup-sweep",
                [](OriginalScene& scene, App& app) { scene.showPopup_noSweep(app.language["upgrade_msg"], {}); }),
        opening("toast", [](OriginalScene& scene, App& app) { scene.showPopup_Info(app.language["upgrade_msg"]); }),
        {.name = "toast-overTasks",
         .scene = {"SceneMission"},
         .play =
             [](Driver& game) {
                 // Does by hand what opening does for the other toast, since that helper is bound
                 // to the blank scene.
                 game.app().scenes.currentScene()->showPopup_Info(game.app().language["upgrade_msg"]);
             }},
        opening("alert",
                [](OriginalScene&, App& app) {
                    // The alert goes through the engine's native side and not through the scene,
                    // which is why the scene is left unused here.
                    app.engine.native().showAlert({.title = app.language["more_apps"],
                                                   .message = app.language["login_error"],
                                                   .buttons = {app.language["affirm"], app.language["cancel"]}});
                }),
        opening("loading", [](OriginalScene&, App& app) { app.loading.show(); }),
        opening("guidance", pointBothWays),
    };
}

} // namespace torvane::dev
