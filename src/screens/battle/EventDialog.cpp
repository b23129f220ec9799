/*
 * Builds a strip outside the screen's edge, slides it in, and then runs its lines by timers until
 * it fades and removes itself. The slot's number gives the side, the height and the name, and that
 * name is how a later call finds the strip to clear it and how its box is found.
 */
#include "screens/battle/EventDialog.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "ui/Context.h"

namespace torvane {

namespace {

constexpr std::string_view dialogPrefix = "dialog";
constexpr double halfWidth = 200;
constexpr double highY = 120;
constexpr double lowY = 300;
constexpr double heroPortraitScale = 0.75;
constexpr double portraitScale = 0.83;
constexpr double slideMs = 800;
constexpr double lineMs = 1500;
constexpr double fadeMs = 300;

std::string slotName(int slot) {
    return fmt::format("{}{}", dialogPrefix, slot);
}

/// Two strips in one slot would be drawn over each other, so the one still there gives way.
void clearSlot(Group& hud, int slot) {
    for (Node* child : hud.children()) {
        if (child->name == slotName(slot)) {
            child->remove();
        }
    }
}

void showLines(Group& dialog, const std::vector<DialogLine>& lines) {
    Scheduler& timers = dialog.engine().timers();
    double time = 0;
    for (const DialogLine& line : lines) {
        // The lines come 1500 ms apart and the fade follows the last one's time: two lines change
        // at 0 and 1500, and the strip fades from 3000 to 3300.
        timers.after(dialog, time, [&dialog, text = line.text] { dialog.get<ui::Label>("text").setText(text); });
        time += lineMs;
    }
    timers.tween(dialog, {.time = fadeMs, .delay = time, .alpha = 0, .easing = Easing::InSine, .onComplete = [&dialog] {
                              dialog.remove();
                          }});
}

} // namespace

void showGameEventDialog(ui::Context& ui, Group& hud, int slot, std::vector<DialogLine> lines) {
    // Has to come before the build, or the new strip would be cleared too once it had its name.
    clearSlot(hud, slot);
    const bool isRight = slot > 2;
    const double edge = isRight ? ui.engine.width() : 0;
    const double inwards = isRight ? -1 : 1;
    Group& dialog = ui.layouts.build(hud, "gameUI", "dialog");
    dialog.name = slotName(slot);
    // Starts half a width beyond the edge and ends half a width inside: -200 to 200 on the left,
    // 1336 to 936 on the right of a screen 1136 wide. Odd slots are the high ones.
    dialog.setPosition({edge - inwards * halfWidth, slot % 2 == 1 ? highY : lowY});
    dialog.xScale = inwards;

    // At least one line is required, as at() throws on an empty list. The reference points into
    // `lines`, so it must not be used after the move below.
    const DialogLine& first = lines.at(0);
    auto& text = dialog.get<ui::Label>("text");
    // The strip is mirrored on the right, and mirroring the text a second time keeps it readable.
    text.xScale = inwards;
    text.setText(first.text);
    const std::string icon = first.icon.empty() ? (isRight ? "monster" : "soldier") : first.icon;
    auto& portrait = dialog.get<Image>("portrait");
    portrait.setFrame(ui.atlas("Avatar/SoldiersAvatar").frame(icon));
    portrait.setScale(icon.starts_with("hero") ? heroPortraitScale : portraitScale);

    ui.engine.plainTimers().tween(
        dialog, {.time = slideMs, .x = edge + inwards * halfWidth, .onComplete = [&dialog, lines = std::move(lines)] {
                     showLines(dialog, lines);
                 }});
}

std::vector<Box> eventDialogBoxes(const Group& hud) {
    std::vector<Box> boxes;
    for (const Node* child : hud.children()) {
        if (child->name.starts_with(dialogPrefix) && child->isShown()) {
            boxes.push_back(child->contentBounds());
        }
    }
    return boxes;
}

} // namespace torvane
