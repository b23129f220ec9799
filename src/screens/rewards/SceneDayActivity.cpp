/*
 * Loads the running events, puts up a tab for each page that has something to show and swaps the
 * page when a tab is pressed. The answer, or an empty list on failure, goes through showTabs,
 * which stores the events and rebuilds the column. Both the choice of tabs and the content of a
 * page are then filtered from that stored list.
 */
#include "screens/rewards/SceneDayActivity.h"

#include "screens/rewards/ActivityPanel.h"
#include "shell/Screen.h"

namespace torvane {

using ui::DAYACTIVITY;

namespace {

constexpr double firstTabY = -113;
constexpr double tabStep = 75;
constexpr Color chosenCaption{1, 0.81, 0.04};
constexpr Color restingCaption{0.27, 0.13, 0.02};
constexpr double chosenOutline = 2.5;

/// From the top, with their captions. The panel that invites friends has no tab.
constexpr std::pair<DAYACTIVITY, std::string_view> tabs[] = {{DAYACTIVITY::ANNOUNCEMENT, "left5_title"},
                                                             {DAYACTIVITY::EXCHANGECODE, "activity_left1"},
                                                             {DAYACTIVITY::CONSUME, "activity_left3"},
                                                             {DAYACTIVITY::DOUBLE, "activity_left4"}};

} // namespace

void SceneDayActivity::createUI() {
    onClick("btn_x", [this] { close(); });
    app.api.event.getAllEvent()
        .withRetry()
        .withoutIndicator()
        .onFailure([this](std::string_view) { showTabs({}); })
        .send(*this, [this](const protocol::EventList& events) { showTabs(events); });
}

// May run more than once, as a retry can succeed after the failure has already shown the tabs. So
// the column is emptied before it is filled.
void SceneDayActivity::showTabs(protocol::EventList events) {
    events_ = std::move(events);
    Group& column = group("btns");
    column.removeChildren();
    std::optional<DAYACTIVITY> first;
    for (const auto& [kind, caption] : tabs) {
        if (!isOffered(kind)) {
            continue;
        }
        // The place follows from the tabs already built, so a page that is not offered leaves no
        // gap: the first stands at y -113, the second at -38.
        Group& tab = build(column, "tab", {0, firstTabY + tabStep * column.numChildren()});
        tab.name = nameOf(kind);
        tab.get<ui::Label>("caption").setText(text(caption));
        onClick(tab.get<ui::Button>("anniu1"), [this, kind = kind] { choose(kind); });
        // Keeps the kind already held, so the uppermost tab is the one opened.
        first = first.value_or(kind);
    }
    app.music.playSoundEffect("common_click");
    // There is a first tab even without events or an announcement, because the gift codes are
    // offered unconditionally.
    choose(first.value());
}

bool SceneDayActivity::isOffered(DAYACTIVITY kind) const {
    if (kind == DAYACTIVITY::ANNOUNCEMENT) {
        return !app.serverData.announcement.empty();
    }
    return kind == DAYACTIVITY::EXCHANGECODE || !eventsOf(kind).empty();
}

protocol::EventList SceneDayActivity::eventsOf(DAYACTIVITY kind) const {
    protocol::EventList found;
    // For kinds other than these two the result is empty, and their pages get no events.
    std::ranges::copy_if(events_, std::back_inserter(found), [kind](const protocol::GameEvent& event) {
        return (kind == DAYACTIVITY::CONSUME && event.eventType == protocol::EventType::Consume) ||
               (kind == DAYACTIVITY::DOUBLE && event.eventType == protocol::EventType::Double);
    });
    return found;
}

void SceneDayActivity::choose(DAYACTIVITY kind) {
    for (Node* child : group("btns").children()) {
        const auto& tab = dynamic_cast<Group&>(*child);
        const bool isChosen = tab.name == nameOf(kind);
        // The chosen tab's own button is switched off, so pressing it again does not rebuild the
        // page.
        tab.get<ui::Button>("anniu1").isActive = !isChosen;
        tab.get("anniu2").isVisible = isChosen;
        TextStyle& caption = tab.get<ui::Label>("caption").style;
        caption.color = isChosen ? chosenCaption : restingCaption;
        caption.outlineWidth = isChosen ? chosenOutline : 0;
    }
    panel_.remove();
    panel_ = group("page").add<ActivityPanel>(app, kind, eventsOf(kind), *this);
}

} // namespace torvane
