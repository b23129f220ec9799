/*
 * Lists the pictures of the screens around logging in, registering and the player's own overlays.
 * An entry names a scene or an overlay to open, and where that is not enough, a play function that
 * taps its way to the wanted state. Entries with firstStart begin without an account, and the
 * guest helpers build on each other from there.
 */
#include "dev/shots/Shots.h"
#include "services/Services.h"

namespace torvane::dev {

namespace {

void playAsGuest(Driver& game) {
    game.tap("anniu.gust");
}

// Goes one tap further than playAsGuest(), past the popup that the announcement picture shows.
void reachStartScreen(Driver& game) {
    playAsGuest(game);
    game.tap("popup.okBtn");
}

/// A guest whose payment waits, beside the named account that is logged in now.
void addPayingGuest(Driver& game) {
    // The account is created first because its id ties the waiting payment to the guest.
    const protocol::Id guestId = game.accounts().create(SampleStage::Start, "Guest482913").id;
    game.app().game.payingGuests.push_back(
        {.userId = guestId, .accountType = protocol::AccountType::Guest, .userName = "Guest482913"});
    // The doubled braces are fmt's escapes: an id of 42 gives {"playerId":42}.
    game.app().services.payments.keep(
        {.state = "purchased", .identifier = "waiting", .order = fmt::format(R"({{"playerId":{}}})", guestId)});
    // The scene is opened only after both records are in place, so that it is built with them.
    game.gotoScene("SceneLogin");
    game.tap("btn_xiala");
}

} // namespace

Shots accountShots() {
    const DriverOptions firstStart{.account = {}};
    return {
        {.name = "SceneLogin", .options = firstStart},
        {.name = "SceneLogin-guest",
         .play =
             [](Driver& game) {
                 reachStartScreen(game);
                 // The restart comes after a guest has entered, so the picture shows a later start
                 // rather than the first.
                 game.restart();
             },
         .options = firstStart},
        {.name = "SceneLogin-accounts", .scene = {"SceneLogin"}, .play = [](Driver& game) { game.tap("btn_xiala"); }},
        {.name = "SceneLogin-payingGuest", .scene = {blankScene}, .play = addPayingGuest},
        {.name = "SceneLogin-tencent",
         .scene = {blankScene},
         .play = [](Driver& game) { game.gotoScene("SceneLogin"); },
         .options = {.settings = {.device = {.targetAppStore = "chinaTencent"}}}},
        {.scene = {"SceneRegister"}, .options = firstStart},
        {.scene = {"SceneUserLogin"},
         .play =
             [](Driver& game) {
                 game.tap("reggroup.account");
                 game.type("aldric");
                 game.key(Key::Tab);
                 game.type("secret");
             },
         .options = firstStart},
        {.scene = {"SceneBinding"}, .options = firstStart},
        {.name = "SceneChangeGroup-announcement", .play = playAsGuest, .options = firstStart},
        {.name = "SceneChangeGroup", .play = reachStartScreen, .options = firstStart},
        {.scene = {"SceneGroup"}},
        {.scene = {blankScene}, .overlay = {"ScenePlayerOverlay"}},
        {.scene = {blankScene}, .overlay = {"ScenePlayerHead"}},
        {.scene = {blankScene}, .overlay = {"ScenePlayerHeadOverlay_changeName"}},
        // Where a player most often meets it: over the task board, after a task that raised the level.
        {.scene = {"SceneMission"}, .overlay = {"ScenePlayerUp"}},
    };
}

} // namespace torvane::dev
