/*
 * Lists the player's arena fights, one row each, as soon as the server has sent them. The records
 * are written from the attacker's side, so each row first works out which side the player was on
 * and turns result and rank change round for a defender.
 */
#include "screens/pvp/arena/ScenePvPOverlay_fight.h"

#include "base/Clock.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double rowHeight = 100;
constexpr Vec2 listOffset{0, 20};
constexpr double headScale = 0.7;

// The clock takes seconds, so the milliseconds are cut off. The ninth of March at 14:05 reads
// "03-09-14:05".
std::string timeText(int64_t ms) {
    const DateTime time = DateTime::fromSeconds(ms / 1000);
    return fmt::format("{:02}-{:02}-{:02}:{:02}", time.month, time.day, time.hour, time.minute);
}

} // namespace

void ScenePvPOverlay_fight::createUI() {
    onClick("btn_close", [this] { close(); });
    ScrollView& list = ui::newScrollView(node("scollView"), listOffset);
    app.api.pvp.getPvpRecord().withRetry().send(*this, [this, &list](const protocol::FightLog& fights) {
        // Positions are row centres, so the rows stand at 50, 150, 250 and so on.
        Vec2 position{list.width() / 2, rowHeight / 2};
        for (const protocol::FightRecord& fight : fights) {
            fillRow(build(list.content(), "PvPOverlayUI_fight_obj", position), fight);
            position.y += rowHeight;
        }
    });
}

void ScenePvPOverlay_fight::fillRow(Group& row, const protocol::FightRecord& fight) const {
    row.name = "row";
    const bool isAttacker = fight.playerId == general().playerId;
    // A result of 1 is the attacker's win. For a defender both sides of the comparison turn: 1 is
    // a defeat, anything else a win.
    const bool hasWon = (fight.result == 1) == isAttacker;
    row.get(hasWon ? "playInfo.win" : "playInfo.lose").isVisible = true;
    // An unchanged rank shows neither arrow.
    if (fight.rankChange != 0) {
        const bool hasRisen = (fight.rankChange > 0) == isAttacker;
        auto& change = row.get<Group>(hasRisen ? "up" : "down");
        change.isVisible = true;
        // The number is the record's own, the attacker's gain: a defender's rise carries a minus.
        change.get<ui::Label>("label").setText(fight.rankChange);
    }
    row.get<ui::Label>("playInfo.label1").setText(fight.fightName);
    row.get<ui::Label>("playInfo.label2").setText(timeText(fight.updateTime));
    icons::createPlayerHead(app, row.get("playInfo.head"), fight.fightProfile).setScale(headScale);
}

} // namespace torvane
