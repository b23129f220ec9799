#include "screens/battle/SpeechBubble.h"

#include <cmath>

#include "battle/Battle.h"
#include "battle/units/Unit.h"
#include "engine/Engine.h"
#include "screens/battle/EventDialog.h"
#include "ui/Context.h"
#include "ui/GridView.h"

namespace torvane {

namespace {

constexpr Vec2 padding{30, 30};
constexpr Vec2 pointerOffset{30, 20};
constexpr double gapAboveBar = 10;
/// How far ahead of a giant its bubble stands, to leave its face clear.
constexpr double giantClearance = 90;
/// Between a strip of news and a bubble beside it.
constexpr double dialogClearance = 10;

} // namespace

SpeechBubble& SpeechBubble::show(battle::Unit& speaker, const std::string& text, const Group& hud) {
    Group& front = speaker.battle().layer(battle::Layer::Front);
    for (Node* child : front.children()) {
        if (auto* old = dynamic_cast<SpeechBubble*>(child); old && old->speaker_.get() == &speaker) {
            old->remove();
        }
    }
    return front.add<SpeechBubble>(speaker, text, hud);
}

SpeechBubble::SpeechBubble(Engine& engine, battle::Unit& speaker, const std::string& text, const Group& hud)
    : Group(engine), speaker_(speaker), hud_(hud) {
    name = "bubble";
    speaker.battle().ui().layouts.buildInto(*this, "gameUI", "bubble");
    auto& words = get<ui::Label>("text");
    words.setText(text);
    size_ = Vec2(words.width(), words.height()) + padding;
    get<ui::GridView>("bg").setSize(size_);

    Node& pointer = get("pointer");
    pointer.xScale = -speaker.facing();
    pointer.setPosition({pointerOffset.x * speaker.facing(), words.height() / 2 + pointerOffset.y});
    pointerTip_ = pointer.position() + Vec2(0, pointer.height() / 2);

    follow();
    // After the units and the camera have moved in the frame, so that it is placed where it will be drawn.
    engine.onFrame.connect(*this, [this] { follow(); });
}

void SpeechBubble::follow() {
    if (!speaker_) {
        remove();
        return;
    }
    // It stands on its pointer, so that a long text does not hide the speaker.
    setPosition(speaker_->pointAhead(0, speaker_->bloodBarOffset.y - gapAboveBar) - pointerTip_);

    // Over a boss there is no room left on the screen.
    const double highestY = battle::highestFigureTop + size_.y / 2 - speaker_->battle().view().cameraOffset().y;
    if (y < highestY) {
        setPosition({x + giantClearance * speaker_->forward(), highestY});
    }
    clearDialogs();
}

void SpeechBubble::clearDialogs() {
    if (!hud_ || !parent()) {
        return;
    }
    // A strip lies along one side of the screen. The bubble rises above it, or moves out past its inner end, whichever
    // takes it less far from its speaker.
    for (const Box& dialog : eventDialogBoxes(*hud_)) {
        const Box box = contentBounds();
        if (box.intersected(dialog).isEmpty()) {
            continue;
        }
        const bool isOnLeft = dialog.centre().x < engine().width() / 2;
        const double across =
            isOnLeft ? dialog.right + dialogClearance - box.left : dialog.left - dialogClearance - box.right;
        const double up = dialog.top - dialogClearance - box.bottom;
        const bool mayRise = box.top + up >= battle::highestFigureTop && -up < std::abs(across);
        const Vec2 shift = mayRise ? Vec2(0, up) : Vec2(across, 0);
        setPosition(position() + parent()->contentToLocal(box.centre() + shift) -
                    parent()->contentToLocal(box.centre()));
    }
}

} // namespace torvane
