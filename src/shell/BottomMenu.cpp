/*
 * Runs the menu that slides its entries out from a toggle button. One table describes the entries,
 * and building, sliding, labels, red dots and the tutorial all loop over it. Whether the menu is
 * open is not stored apart: it is the visibility of the "btns" group, which slideOpen() sets at
 * its start and slideShut() clears only when its tween ends. The toggle's own badge sums up the
 * entries' dots while the menu is shut.
 */
#include "shell/BottomMenu.h"

#include "client/ServerData.h"
#include "services/Analytics.h"
#include "shell/App.h"
#include "shell/Help.h"
#include "shell/SceneWrapper.h"
#include "shell/Tips.h"
#include "ui/Context.h"

namespace torvane {

namespace {

constexpr double slideMs = 200;
// Measured from the toggle's x: with the toggle at 900, shut entries come to rest at 800 and the
// strip is anchored at 820.
constexpr double shutLeftOfToggle = 100;
constexpr double stripLeftOfToggle = 80;
constexpr double stripWidth = 1500;

struct MenuEntry {
    const char* group;
    const char* button;
    const char* label;
    const char* textKey;
    const char* scene;
    const char* event;
    const char* tutorialKey;
    const AreaTips Tips::*redDots; ///< Null for the tasks, which the server counts.
};

// A row's names must match the nodes of the "bottom" layout, and its scene the name that
// SceneWrapper knows. The order of the rows also indexes `openPositions_`.
constexpr MenuEntry entries[] = {
    {"btnBase", "baseBtn", "base", "top_base", "SceneCastle", "Btn_Castle", "base", &Tips::castle},
    {"btnHero", "heroBtn", "hero", "top_hero", "SceneHero", "Btn_Heros", "hero", &Tips::hero},
    {"btnSoldier", "soldierBtn", "soldiers", "top_soldiers", "SceneSoldiers", "Btn_Soldiers", "soldier",
     &Tips::soldier},
    {"btnItem", "itemBtn", "items", "top_equip", "SceneItems", "Btn_Equipments", "item", &Tips::equipment},
    {"btnMission", "missionBtn", "missions", "top_mission", "SceneMission", "Btn_Missions", "mission", nullptr},
};

Group& groupOf(const Group& menu, const MenuEntry& entry) {
    return menu.get<Group>("btns").get<Group>(entry.group);
}

} // namespace

BottomMenu::BottomMenu(Engine& engine, App& app) : Group(engine), app_(app) {
    name = "bottom";
    app.ui.layouts.buildInto(*this, "Top", "bottom");
    auto& toggleButton = get<ui::Button>("btnsBtn");
    app.ui.onClick(toggleButton, [this] { toggle(); });

    Node& strip = get("btns.gray");
    // Anchored at its edge, the strip stretches away from that point when its scale changes,
    // instead of to both sides.
    strip.anchorX = 0;
    strip.x = toggleButton.x - stripLeftOfToggle;

    for (const MenuEntry& entry : entries) {
        Group& group = groupOf(*this, entry);
        // Taken from the layout before anything slides, as sliding overwrites x and slideOpen()
        // needs the resting place.
        openPositions_.push_back(group.x);
        // `entry` may be captured by reference because the table is static and outlives the menu.
        app.ui.onClick(group.get<ui::Button>(entry.button), [this, &entry] {
            app_.flurry.add(entry.event);
            leadTo(entry.scene);
        });
    }
    closeAtOnce();
}

// Choosing the scene that is already shown only shuts the menu, without a slide.
void BottomMenu::leadTo(std::string_view scene) {
    if (app_.scenes.isCurrentScene(scene)) {
        closeAtOnce();
    } else {
        app_.scenes.gotoScene(std::string(scene));
    }
}

void BottomMenu::toggle() {
    app_.flurry.add("Btn_SideBtn");
    // The entries stay out while they slide away, and a press then shuts the menu again rather than opening it.
    if (!isOpen()) {
        slideOpen();
        showBadge(false);
    } else if (!app_.help.isHelp()) {
        slideShut();
        showBadge(true);
    } else {
        // The tutorial never shuts the menu. Its step that waits for the entries would wait for good, as they are
        // already out: it is told once the press that it spotlit has been counted.
        engine().timers().after(*this, 0, [this] { app_.help.init(); });
    }
}

bool BottomMenu::isOpen() const {
    return get("btns").isVisible;
}

void BottomMenu::showBadge(bool isShut) {
    app_.tips.refreshOnceWithoutNumber(get<Group>("btnsBtn"), hasRedDot_ && isShut);
}

void BottomMenu::pointArrow(bool isOpen) {
    get("btnsIcon").xScale = isOpen ? -1 : 1;
    // Stops what an earlier slide left running on the entries and on the strip, which is a child
    // of "btns" too. Otherwise old and new tweens would pull at the same node, and a shut that was
    // cut short could still hide a menu opened after it.
    for (Node* sliding : get<Group>("btns").children()) {
        engine().timers().cancelTweens(*sliding);
    }
}

void BottomMenu::slideOpen() {
    pointArrow(true);
    get("btns").isVisible = true;
    for (size_t index = 0; index < std::size(entries); ++index) {
        Group& group = groupOf(*this, entries[index]);
        // Each opening starts from the toggle, wherever the last slide or closeAtOnce() left the
        // entry.
        group.x = get("btnsBtn").x;
        slide(group, openPositions_[index]);
    }
    get("btns.gray").xScale = 0;
    // The strip and the entries take the same 200 ms, so the tutorial is told when the entries
    // have arrived and not while they move.
    stretchStrip(stripWidth, [this] {
        if (app_.help.isHelp()) {
            app_.help.init();
        }
    });
}

void BottomMenu::slideShut() {
    pointArrow(false);
    for (const MenuEntry& entry : entries) {
        slide(groupOf(*this, entry), get("btnsBtn").x - shutLeftOfToggle);
    }
    // The group is hidden only at the end, as hiding it sooner would hide the slide. Until then
    // isOpen() stays true.
    stretchStrip(0, [this] { get("btns").isVisible = false; });
}

void BottomMenu::closeAtOnce() {
    pointArrow(false);
    get("btns").isVisible = false;
}

void BottomMenu::slide(Node& node, double toX) {
    engine().timers().tween(node, {.time = slideMs, .x = toX, .easing = Easing::OutExpo});
}

void BottomMenu::stretchStrip(double width, Action onDone) {
    Node& strip = get("btns.gray");
    engine().timers().tween(
        strip,
        {.time = slideMs, .xScale = width / strip.width(), .easing = Easing::OutExpo, .onComplete = std::move(onDone)});
}

void BottomMenu::relabel() {
    for (const MenuEntry& entry : entries) {
        auto& label = groupOf(*this, entry).get<ui::Label>(entry.label);
        label.style.font = app_.ui.font();
        label.setText(app_.language[entry.textKey]);
    }
}

// Counts afresh on each call. The tasks add two of the server's numbers, so 2 daily and 1 main
// make 3; the other entries ask their own area. One count above 0 is enough to set `hasRedDot_`,
// which showBadge() reads again at each toggle.
void BottomMenu::setRedTips() {
    const protocol::TipsData& news = app_.serverData.tipsdata;
    hasRedDot_ = false;
    for (const MenuEntry& entry : entries) {
        const int count = entry.redDots ? (app_.tips.*entry.redDots).tips() : news.dayCount + news.mainCount;
        app_.tips.refreshOnce(groupOf(*this, entry).get<Group>("btn_yellow"), count);
        hasRedDot_ |= count > 0;
    }
    showBadge(!isOpen());
}

void BottomMenu::registerWithTutorial() {
    app_.help.addBtn(get<ui::Button>("btnsBtn"), "arrow");
    for (const MenuEntry& entry : entries) {
        app_.help.addBtn(groupOf(*this, entry).get<ui::Button>(entry.button), entry.tutorialKey);
    }
}

} // namespace torvane
