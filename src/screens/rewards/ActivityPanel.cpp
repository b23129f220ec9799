/*
 * Builds one page of the activity overlay: the constructor lays out the table named after the kind
 * and hands over to the one fill method for that kind. Pages with tiers add a row per event to a
 * scroll view, while the texts with a period take it from the first event. The events are read
 * during construction and not kept, so button handlers work from the app and the host instead.
 * Requests go out through the host, which outlives a page that is replaced when another tab is
 * chosen.
 */
#include "screens/rewards/ActivityPanel.h"

#include "base/Strings.h"
#include "engine/Native.h"
#include "shell/GiftChain.h"
#include "shell/Screen.h"
#include "shell/ServerText.h"
#include "ui/TapToEdit.h"

namespace torvane {

using protocol::EventList;
using protocol::GameEvent;
using ui::DAYACTIVITY;

namespace {

constexpr const char* layout = "DayActivity_objs";
constexpr Vec2 firstRow{305, 65};
constexpr double rowHeight = 130;

} // namespace

ActivityPanel::ActivityPanel(Engine& engine, App& app, DAYACTIVITY kind, const EventList& events, OriginalScene& host)
    : Group(engine), app_(app), host_(host) {
    name = "panel";
    app.ui.layouts.buildInto(*this, layout, nameOf(kind));
    switch (kind) {
    case DAYACTIVITY::ANNOUNCEMENT:
        fillAnnouncement();
        break;
    case DAYACTIVITY::EXCHANGECODE:
        fillExchangeCode();
        break;
    case DAYACTIVITY::FRIENDS:
        fillFriends(events);
        break;
    case DAYACTIVITY::CONSUME:
        fillConsume(events);
        break;
    case DAYACTIVITY::DOUBLE:
        fillDouble(events);
        break;
    }
}

ui::Label& ActivityPanel::label(std::string_view path) const {
    return get<ui::Label>(path);
}

Group& ActivityPanel::addRow(ScrollView& list, std::string_view table, size_t index) {
    Group& row = app_.ui.layouts.build(list.content(), layout, table);
    row.name = "row";
    // Rows stand a fixed height apart from the first: index 0 lies at y 65, index 2 at 65 + 2 *
    // 130 = 325.
    row.setPosition(firstRow + Vec2{0, rowHeight * index});
    return row;
}

std::string ActivityPanel::withPeriod(std::string_view key, const EventList& events) const {
    // The days come from the first event alone, joined by a hyphen. With no events the "#" is
    // removed rather than left in the text.
    return replaceAll(app_.language[key], "#",
                      events.empty() ? "" : events.front().strStart + "-" + events.front().strEnd);
}

void ActivityPanel::fillAnnouncement() {
    ScrollView& page = ui::newScrollView(get("grp.content.shuoming9gg"));
    Group& notice = app_.ui.layouts.build(page.content(), layout, "notice");
    // Needs at least one announcement, as at(0) throws on an empty list. SceneDayActivity keeps to
    // this by offering the tab only when there is one.
    notice.get<ui::Label>("text").setText(serverText(app_.language, app_.serverData.announcement.at(0).content));
}

void ActivityPanel::fillExchangeCode() {
    const auto exchange = [this](const std::string& typed) {
        const std::string code(trim(typed));
        // Spaces around a code are dropped first, so a blank entry ends in a popup and sends no
        // request.
        if (code.empty()) {
            host_.showPopup_Info(app_.language["left1_label4"]);
            return;
        }
        // Holds the engine and not the panel, since the answer may come after another tab has
        // replaced this page.
        const auto alert = [&engine = engine()](std::string_view) {
            engine.native().showAlert({.title = "Error!", .message = "Empty response from server"});
        };
        redeemCode(app_, host_, code, {.onFailure = alert});
    };
    ui::initText(app_.ui, get("grp.shuru9gg"), label("grp.label4"), get<ui::Button>("grp.btn_get"), exchange);
}

void ActivityPanel::fillFriends(const EventList& events) {
    ScrollView& list = ui::newScrollView(get("grp.content.shuoming9gg"));
    for (size_t index = 0; const GameEvent& tier : events) {
        const Group& info = addRow(list, "friends_objs", index++).get<Group>("info");
        info.get<ui::Label>("coins").setText(tier.obj.coin);
        info.get<ui::Label>("label2").setText(tier.inviteCode);
        info.get<ui::Label>("label4").setText(fmt::format("{}/{}", tier.obj.finishCount, tier.content));
        info.get<ui::Label>("content").setText(replaceAll(app_.language["left2_obj_content"], "#", tier.content));
    }
    auto& input = get<Group>("grp.ownerInfo.input");
    // An account that already holds an invite code is not asked for one again.
    input.isVisible = app_.game.account.inviteCode.empty();
    ui::initText(app_.ui, input.get("nativeBg"), input.get<ui::Label>("tltle"), input.get<ui::Button>("btn_get"),
                 [this](const std::string& code) { sendInviteCode(code); });
}

// On success the code is stored in the account and saved, which keeps the input hidden when the
// page is next built. Hiding it now touches the panel itself, so that step is bound to the panel's
// life.
void ActivityPanel::sendInviteCode(const std::string& code) {
    app_.api.event.checkInvite(code)
        .alsoStoring([&game = app_.game, code](const protocol::Nothing&) {
            game.account.inviteCode = code;
            game.save();
        })
        .send(host_, Action(whileAlive([this] { get("grp.ownerInfo.input").isVisible = false; })));
}

void ActivityPanel::fillConsume(const EventList& events) {
    const ui::Language& language = app_.language;
    ScrollView& list = ui::newScrollView(get("grp.scrollTable.shuoming9gg"));
    for (size_t index = 0; const GameEvent& tier : events) {
        // Every tier is drawn from the "notAchieve" part of its row, and its button leads to the
        // VIP scene.
        const Group& row = addRow(list, "consume_objs", index++).get<Group>("notAchieve");
        row.get<ui::Label>("content").setText(
            fmt::format("{}{} {} {}  {} {}", replaceAll(language["left3_obj_mubiao"], "&", tier.content),
                        language["left2_obj_reward"], ui::numToEngilshNum(tier.obj.coin), language["coins"],
                        ui::numToEngilshNum(tier.obj.diamonds), language["diamond"]));
        app_.ui.onClick(row.get<ui::Button>("btn_finished"), [this] { app_.scenes.gotoScene("SceneVip"); });
    }
    // The progress shown is that of the last event in the list, or 0 if there is none.
    label("grp.info.diamonds").setText(events.empty() ? 0 : events.back().obj.finishCount);
    label("grp.info.content").setText(withPeriod("left3_content", events));
}

void ActivityPanel::fillDouble(const EventList& events) {
    label("grp.info.content").setText(withPeriod("left4_content", events));
    auto& go = get<ui::Button>("grp.btn_go");
    // Without a running event the button gets another caption and no click handler, so it leads
    // nowhere.
    if (events.empty()) {
        go.setText(app_.language["qidai"]);
    } else {
        app_.ui.onClick(go, [this] { app_.scenes.gotoScene("SceneChapter"); });
    }
}

} // namespace torvane
