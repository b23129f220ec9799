/*
 * Shows the player where to touch: a closing circle, a tapping hand and, if wanted, a text on a
 * board. `addPointer` builds the circle and the hand alone. `showGuidance` adds the board from a
 * layout and the touch handler, and the two public variants differ only in the side on which the
 * board stands.
 */
#include "shell/Guidance.h"

#include "engine/Image.h"
#include "engine/Shapes.h"
#include "ui/Context.h"

namespace torvane {

namespace {

constexpr double circleSize = 190;
constexpr double pulseMs = 1500;
constexpr Vec2 handOffset{50, 50};
constexpr double guidanceHandCycleMs = 800;
constexpr double boardShift = 100;

void pulse(Image& circle) {
    // Back to full size before each round, as the last one ended at scale 0. The tween's end
    // starts the next round, so the pulse goes on without a timer of its own.
    circle.stretchTo({circleSize, circleSize});
    circle.engine().timers().tween(
        circle, {.time = pulseMs, .xScale = 0, .yScale = 0, .onComplete = [&circle] { pulse(circle); }});
}

Group& showGuidance(ui::Context& context, Group& parent, Vec2 position, const std::string& text,
                    std::function<bool()> onTouch, double boardX) {
    Group& pointer = addPointer(context, parent, position, guidanceHandCycleMs);
    if (!text.empty()) {
        context.layouts.buildInto(pointer, "Guidance");
        // Board and text move together, or the text would slip off its board.
        pointer.get("board").x = pointer.get("text").x = boardX;
        pointer.get<ui::Label>("text").setText(text);
    }
    pointer.get("mainPoint").onTouch = [&pointer, onTouch = std::move(onTouch)](const Touch& touch) {
        // Later phases are not consumed, so they can reach the control beneath.
        if (touch.phase != TouchPhase::Began) {
            return false;
        }
        // The pointer goes before the callback runs, so the callback can put up the next one.
        pointer.remove();
        return onTouch();
    };
    return pointer;
}

} // namespace

Group& addPointer(ui::Context& context, Group& parent, Vec2 position, double handCycleMs) {
    const Atlas& atlas = context.atlas("guidanceUI");
    Group& pointer = parent.addAt(position);
    pointer.name = "pointer";

    // The touch area keeps its size, or a touch on the control would miss the circle just as it has closed.
    Group& mainPoint = pointer.add();
    mainPoint.name = "mainPoint";
    // Transparent, and as wide as the pulsing circle at its largest: a radius of 95 for a size of
    // 190.
    mainPoint.add<Circle>(circleSize / 2, Color::black(0));
    pulse(mainPoint.add<Image>(atlas, "circle"));

    const std::vector<Frame> hands{atlas.frame("hand1"), atlas.frame("hand2")};
    pointer.addAt<Sprite>(handOffset, hands, handCycleMs).name = "hand";
    return pointer;
}

Group& showGuidance_RU(ui::Context& context, Group& parent, Vec2 position, const std::string& text,
                       std::function<bool()> onTouch) {
    return showGuidance(context, parent, position, text, std::move(onTouch), boardShift);
}

Group& showGuidance_LU(ui::Context& context, Group& parent, Vec2 position, const std::string& text,
                       std::function<bool()> onTouch) {
    return showGuidance(context, parent, position, text, std::move(onTouch), -boardShift);
}

} // namespace torvane
