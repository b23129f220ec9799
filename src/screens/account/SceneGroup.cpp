/*
 * Lists the server groups and lets the player pick one. The rows are built once the request for
 * the list is answered, each with a lamp and a line of text for the group's state. Picking an open
 * group only returns to the start screen with it as a parameter; the account is changed there.
 */
#include "screens/account/SceneGroup.h"

#include "shell/Screen.h"
#include "shell/ServerText.h"
#include "shell/params/AccountParams.h"

namespace torvane {

using protocol::ServerGroup;

namespace {

constexpr Vec2 firstRow{182.5, 45};
constexpr Vec2 rowStep{375, 90};
constexpr int leftColumnRows = 4;
constexpr double listPadding = 5;

bool isFull(const ServerGroup& group) {
    // Exactly 1000 players still leave room; 1001 are full.
    constexpr int crowd = 1000;
    return group.userCount > crowd;
}

} // namespace

void SceneGroup::createUI() {
    label("top.prename").setText(serverText(app.language, app.game.account.groupName));
    // Without it a list that failed to come, or came empty, would hold the player for good.
    onClick("btn_back", [this] { app.scenes.previous(); });
    app.api.account.getGroupList().send(*this, [this](const std::vector<ServerGroup>& groups) { list(groups); });
}

void SceneGroup::list(const std::vector<ServerGroup>& groups) {
    const Node& area = node("right.grouplist.area");
    auto& view = area.parent()->add<ScrollView>(
        ScrollOptions{.size = {area.width(), area.height()}, .bounce = false, .bottomPadding = listPadding});
    view.name = "list";
    int number = 0;
    for (const ServerGroup& group : groups) {
        addRow(view.content(), ++number, group);
    }
    // An empty list reads "0-0", and seven groups read "1-7".
    label("right.group").setText(fmt::format("{} {}-{}", text("server"), groups.empty() ? 0 : 1, groups.size()));
}

void SceneGroup::addRow(Group& rows, int number, const ServerGroup& group) {
    const int column = number > leftColumnRows ? 1 : 0;
    const int line = number - 1 - column * leftColumnRows;
    Group& row = build(rows, "ServerUI", firstRow + Vec2{column * rowStep.x, line * rowStep.y});
    row.name = fmt::format("row{}", number);
    row.get<ui::Label>("serverlist.group").setText(rowText(number, group));
    const bool isCrowded = isFull(group) || group.hot == 1;
    // Closed outranks crowded, so a full group under maintenance shows the closed lamp.
    row.get<Image>("serverlist.lamp")
        .setFrame(atlas().frame(!group.status ? "lamp_closed"
                                : isCrowded   ? "lamp_crowded"
                                              : "lamp_open"));
    // The group is captured by value, as the tap comes long after the callback that lent the list
    // has ended.
    onTap(row, [this, group] { choose(group); });
}

std::string SceneGroup::rowText(int number, const ServerGroup& group) const {
    const auto after = [this](size_t blanks, std::string_view key) { return std::string(blanks, ' ') + text(key); };
    // An open group gets blanks in place of a word, so a mark for a hot group still stands well to
    // the right of the name.
    const std::string state = !group.status   ? after(6, "weihu")
                              : isFull(group) ? after(8, "baoman")
                                              : std::string(15, ' ');
    // The zeros are a fixed prefix and not padding: number 7 gives "007", and 12 gives "0012".
    return fmt::format("00{}  {}{}{}", number, serverText(app.language, group.groupName), state,
                       group.hot == 1 ? after(3, "baoman") : "");
}

void SceneGroup::choose(const ServerGroup& group) {
    if (group.status) {
        app.scenes.gotoScene("SceneChangeGroup", ChangeGroupParams{group.id, group.groupName});
    } else {
        showPopup_M(text("weihu_msg"));
    }
}

} // namespace torvane
