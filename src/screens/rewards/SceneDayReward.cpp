/*
 * Draws the month's sign-in calendar and claims the reward of the one day that is due. The
 * calendar comes from the mirror, which is filled by a request first if it holds no month yet. A
 * claim goes to the server, and its answer redraws all tiles from the mirror before the reward is
 * shown.
 */
#include "screens/rewards/SceneDayReward.h"

#include "base/Strings.h"
#include "screens/rewards/SignInReport.h"
#include "shell/InfoBubbles.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr int daysInRow = 7;
constexpr Vec2 tileStep{113, 110};
constexpr Vec2 calendarCentre{480, 360};
constexpr double glowScale = 1.4;

} // namespace

void SceneDayReward::createUI() {
    onClick("btn_close", [this] { app.scenes.previous(); });
    onClick("btn_instruction", [this] { app.scenes.showOverlay("SceneDayRewardOverlay_rule"); });
    if (app.serverData.signMonth) {
        drawCalendar();
    } else {
        app.api.users.getSignData().withRetry().send(*this, [this] { drawCalendar(); });
    }
}

void SceneDayReward::drawCalendar() {
    // Also runs after each claim, so the old tiles must go first.
    group("days").removeChildren();
    const protocol::SignMonth& month = *app.serverData.signMonth;
    const int days = std::ssize(month);
    for (int index = 0; index < days; ++index) {
        addTile(index + 1, month[index], ui::hypodispersionWH(index, days, daysInRow, tileStep, calendarCentre));
    }
}

void SceneDayReward::addTile(int day, const protocol::SignDay& reward, Vec2 position) {
    Group& tile = build(group("days"), "tile", position);
    tile.name = fmt::format("day{}", day);
    tile.get<ui::Label>("number").setText(day);
    icons::createImage(app, tile.get<Group>("reward"), reward);
    if (reward.vip > 0) {
        build(tile, "vip").get<ui::Label>("label").setText(text("vipGetDouble", reward.vip));
    }
    // With signDay 4 and no sign-in today, day 5 can be claimed, days 1 to 4 carry a mark and
    // later days have neither. Once today is signed, no tile can be claimed.
    if (day == general().signDay + 1 && general().signedToday == 0) {
        // Not on the whole tile, whose glow reaches over its neighbours.
        onTouchBegan(tile.get("face"), [this, day, reward] { claim(day, reward); });
        tile.get("today").isVisible = true;
        icons::createSoulEffect(app, 1, 1, tile, true, glowScale);
        // Leaves before the bubble is attached, so a touch on this tile claims and does not
        // explain.
        return;
    }
    if (day <= general().signDay) {
        // By the title, since equipment has no kind name, and a piece's soul gems are gems too.
        const char* mark = contains(icons::titleOf(reward), "soul") ? "isGet_soul" : "isGet";
        tile.get<Group>("mark").add<Image>(atlas(), mark).name = mark;
    }
    popInfo::tap(app, tile, DayRewardsBubble{reward, day});
}

void SceneDayReward::claim(int day, const protocol::SignDay& reward) {
    app.flurry.addWithName("Btn_DailyReward", day);
    trackSignIn(app.flurry, reward.coins, reward.diamond, "day reward");
    // The reward is copied into the handler, because redrawing removes the tile that held it.
    app.api.users.signDialy().withRetry().send(*this, [this, reward] {
        drawCalendar();
        // The server picks the day: the first, when a month has ended since the calendar was drawn.
        const protocol::SignMonth& month = *app.serverData.signMonth;
        // Days count from 1 and the month from 0, so day 1 is entry 0. If the index falls outside
        // the month, the reward of the touched tile is shown instead.
        const size_t claimed = general().signDay - 1;
        app.scenes.showOverlay("SceneDayGet_overlay",
                               protocol::RewardItem(claimed < month.size() ? month[claimed] : reward));
    });
}

} // namespace torvane
