/*
 * Draws the team in its row of slots and flies soldiers' icons between slots and grid. An icon in
 * a slot is a child named "member"; redraws and flyOut() find it by that name, so a new icon
 * replaces the old one. Touches leave through the two callbacks, whose owner changes the team.
 */
#include "screens/battle/prepare/TeamSlots.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double flightMs = 250;

void removeChild(Group& slot, std::string_view name) {
    Handle(slot.find(name)).remove();
}

} // namespace

Group& TeamSlots::soldierSlot(size_t slot) const {
    // Slots count from 0 and the layout's names from 1: slot 0 is "chooseSoldier1".
    return row_.get<Group>(fmt::format("chooseSoldier{}", slot + 1));
}

void TeamSlots::showHero(const std::string& name) {
    Group& slot = row_.get<Group>("chooseHero");
    removeChild(slot, "member");
    icons::createAvatarItemWithoutData(app_, slot, name, {.levelTag = true}).name = "member";
}

void TeamSlots::showSoldiers(const std::vector<std::string>& names) {
    for (size_t slot = 0; slot < count; ++slot) {
        removeChild(soldierSlot(slot), "member");
        if (slot < names.size()) {
            addSoldier(slot, names[slot]);
        }
    }
}

void showLent(App& app, UnitIcon& icon) {
    icon.unlock();
    Handle(icon.find("lv")).remove();
    icon.addTag(app.language["prepare_lent"]);
}

Node& TeamSlots::addSoldier(size_t slot, const std::string& name) {
    UnitIcon& icon =
        icons::createAvatarItemWithoutData(app_, soldierSlot(slot), name, {.levelTag = true, .attackType = true});
    icon.name = "member";
    if (icon.level == 0) {
        showLent(app_, icon);
    }
    onTouchBegan(icon, [this, slot] { onSoldierTouched(slot); });
    return icon;
}

void TeamSlots::showLocks(size_t open) {
    for (size_t slot = 0; slot < count; ++slot) {
        Node& lock = soldierSlot(slot).get("locked");
        // With three slots open, slots 3 and 4 show their locks.
        lock.isVisible = slot >= open;
        onTouchBegan(lock, onLockTouched);
    }
}

void TeamSlots::flyIn(size_t slot, const std::string& name, const Node& cell, Action onArrived) {
    Node& icon = addSoldier(slot, name);
    const Vec2 start = soldierSlot(slot).contentToLocal(cell.localToContent());
    icon.setPosition(start);
    // The way out, played backwards.
    const auto place = [&icon, start](double progress) {
        // Positions are relative to the slot, whose origin is the resting place. At progress 0 the
        // factor is 1 and the icon lies over its grid cell; at progress 1 it is 0.
        icon.setPosition(start * ease(Easing::OutExpo, 1 - progress));
    };
    app_.engine.timers().animate(icon, flightMs, place, Easing::Linear, std::move(onArrived));
}

void TeamSlots::flyOut(size_t slot, const Node& cell, Action onArrived) {
    Node& icon = soldierSlot(slot).get("member");
    const Vec2 goal = soldierSlot(slot).contentToLocal(cell.localToContent());
    const auto arrive = [&icon, onArrived = std::move(onArrived)] {
        // The icon goes before the callback runs, because the callback may redraw the slots and
        // remove whatever "member" it finds there.
        icon.remove();
        callIfSet(onArrived);
    };
    app_.engine.timers().tween(
        icon, {.time = flightMs, .x = goal.x, .y = goal.y, .easing = Easing::OutExpo, .onComplete = arrive});
}

} // namespace torvane
