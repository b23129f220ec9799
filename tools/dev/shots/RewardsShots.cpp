/*
 * Lists the shots of the shops, mail, lucky draw, sign-in rewards and activities. Their plays are
 * chiefly lists of taps, carried out in order from the scene or overlay that the shot has opened.
 * What a tap cannot bring about is set in the options: a player whose sign-in is due, or a date on
 * which the events are looked at. One panel is built by hand.
 */
#include "dev/shots/Shots.h"
#include "screens/rewards/ActivityPanel.h"
#include "shell/OriginalScene.h"
#include "shell/params/RewardsParams.h"

namespace torvane::dev {

namespace {

// A later path may name something that an earlier tap has opened, such as a button in a bubble, so
// the order matters. The paths are owned by the returned play.
auto tapping(std::vector<std::string> paths) {
    return [paths = std::move(paths)](Driver& game) {
        for (const std::string& path : paths) {
            game.tap(path);
        }
    };
}

// Nine days are signed and today is not, so day 10 is the next; the shot that taps "day10.face"
// relies on this. The seven-day count stands at 1 in the same way.
void signInDue(server::Player& player) {
    player.general.signDay = 9;
    player.general.signedToday = 0;
    player.general.sevenDay = 1;
    player.general.sevenSigned = 0;
}

/// No tab leads to this panel.
void openInvitations(Driver& game) {
    // A single tier is enough to fill the list: 10,000 coins, with a finish count of 1.
    const protocol::GameEvent tier{.content = "3", .obj = {.coin = 10'000, .finishCount = 1}, .inviteCode = "100001"};
    auto& page = game.node<Group>("page");
    // The page still holds the panel that the activity overlay opened with, and the new one would
    // lie over it.
    page.removeChildren();
    page.add<ActivityPanel>(game.app(), ui::DAYACTIVITY::FRIENDS, protocol::EventList{tier},
                            *game.app().scenes.currentScene());
}

} // namespace

Shots rewardsShots() {
    const SceneWrapper::Entry blank{blankScene};
    const SceneWrapper::Entry draw{"SceneLuckdraw"};
    const SceneWrapper::Entry activity{"SceneDayActivity"};
    const DriverOptions due{.prepare = signInDue};
    // A fixed day and hour keep the activity shots the same whenever they are taken.
    const DriverOptions eventDay{.start = {.year = 2025, .month = 3, .day = 22, .hour = 10}};
    // The time given to a draw, both before its result is confirmed and before its picture is
    // taken.
    constexpr double chestMs = 2200;
    // The two shop shots begin with the same purchase. One stops there and shows the item as sold,
    // the other goes on to open the bubble of the second item. The lucky draw is likewise taken
    // twice after the same tap on the right: at 550 ms, while it is opening, and at 2200 ms with
    // the result.
    return {
        {.scene = blank, .overlay = {"treasureShop"}},
        {.name = "treasureShop-bubble",
         .scene = {"treasureShop", TreasureShopParams{.mission = true}},
         .play = tapping({"item1.face", "bubble.btn_ok", "item2.face"})},
        {.name = "treasureShop-sold",
         .scene = blank,
         .overlay = {"treasureShop"},
         .play = tapping({"item1.face", "bubble.btn_ok"})},
        {.scene = blank, .overlay = {"ScenePvPOverlay_rewards"}},
        {.scene = {"SceneMail"}},
        {.name = "MessageOverlay", .scene = {"SceneMail"}, .play = tapping({"row[0]"})},
        {.name = "MessageOverlay-system", .scene = {"SceneMail"}, .play = tapping({"row[3]"})},
        {.scene = draw},
        {.name = "SceneLuckdraw-waiting",
         .scene = draw,
         .play =
             [](Driver& game) {
                 // Makes one draw on either side and confirms each before the next. The wait is
                 // needed because the confirming button belongs to the result; without it the tap
                 // would come while the chest is still opening. Afterwards the picture shows both
                 // sides as they are once their draw is used.
                 for (const char* button : {"left.btn_left", "right.btn_left"}) {
                     game.tap(button);
                     game.wait(chestMs);
                     game.tap("btn_ok");
                 }
             }},
        {.name = "SceneLuckdraw_overlay", .scene = draw, .play = tapping({"left.btn_left"}), .waitMs = chestMs},
        {.name = "SceneLuckdraw_overlay-opening", .scene = draw, .play = tapping({"right.btn_right"}), .waitMs = 550},
        {.name = "SceneLuckdraw_overlay-ten", .scene = draw, .play = tapping({"right.btn_right"}), .waitMs = chestMs},
        {.scene = {"SceneDayReward"}, .options = due},
        {.name = "SceneDayGet_overlay", .scene = {"SceneDayReward"}, .play = tapping({"day10.face"}), .options = due},
        {.scene = {"SceneDayReward"}, .overlay = {"SceneDayRewardOverlay_rule"}},
        {.scene = blank, .overlay = {"SceneSevenDayOverlay"}, .options = due},
        {.scene = blank, .overlay = activity, .play = tapping({"EXCHANGECODE.anniu1"}), .options = eventDay},
        {.name = "SceneDayActivity-announcement", .scene = blank, .overlay = activity, .options = eventDay},
        {.name = "SceneDayActivity-consume",
         .scene = blank,
         .overlay = activity,
         .play = tapping({"CONSUME.anniu1"}),
         .options = eventDay},
        {.name = "SceneDayActivity-double",
         .scene = blank,
         .overlay = activity,
         .play = tapping({"DOUBLE.anniu1"}),
         .options = eventDay},
        {.name = "SceneDayActivity-friends", .scene = blank, .overlay = activity, .play = openInvitations},
    };
}

} // namespace torvane::dev
