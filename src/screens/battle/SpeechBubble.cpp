#include "screens/battle/SpeechBubble.h"

#include "battle/Battle.h"
#include "battle/units/Unit.h"
#include "ui/Context.h"
#include "ui/GridView.h"

namespace torvane {

namespace {

constexpr Vec2 padding{30, 30};
constexpr Vec2 pointerOffset{30, 20};
constexpr double gapAboveBar = 10;
/// On the screen, below the progress strip and the auto-run banner.
constexpr double highestTop = 100;
/// How far ahead of a giant its bubble stands, to leave its face clear.
constexpr double giantClearance = 90;

} // namespace

SpeechBubble& SpeechBubble::show(battle::Unit& speaker, const std::string& text) {
    Group& front = speaker.battle().layer(battle::Layer::Front);
    for (Node* child : front.children()) {
        if (auto* old = dynamic_cast<SpeechBubble*>(child); old && old->speaker_.get() == &speaker) {
            old->remove();
        }
    }
    return front.add<SpeechBubble>(speaker, text);
}

SpeechBubble::SpeechBubble(Engine& engine, battle::Unit& speaker, const std::string& text)
    : Group(engine), speaker_(speaker) {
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
    speaker.battle().onFrame.connect(*this, [this] { follow(); });
}

void SpeechBubble::follow() {
    if (!speaker_) {
        remove();
        return;
    }
    // It stands on its pointer, so that a long text does not hide the speaker.
    setPosition(speaker_->pointAhead(0, speaker_->bloodBarOffset.y - gapAboveBar) - pointerTip_);

    // Over a boss there is no room left on the screen.
    const double highestY = highestTop + size_.y / 2 - speaker_->battle().view().cameraOffset().y;
    if (y < highestY) {
        setPosition({x + giantClearance * speaker_->forward(), highestY});
    }
}

} // namespace torvane
