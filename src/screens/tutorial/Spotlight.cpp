/*
 * Dims the screen except for a hole over one control, points at it with words beside it, and waits
 * for a tap there. The constructor calls place(), at once or after a list has settled, and this
 * freezes the scroll views around the control before it measures and draws. Until then centre_ is
 * empty and touches are swallowed without being judged. A hit runs the handler, removes the
 * spotlight and reports the press, and onRemoved gives the scroll views back.
 */
#include "screens/tutorial/Spotlight.h"

#include "engine/Resources.h"
#include "shell/Guidance.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double dimOpacity = 0.4;
constexpr double listSettlesMs = 100;
constexpr double handCycleMs = 400;
constexpr const char* guidanceAtlas = "Scenes/UI_images/guidanceUI";

/// From the centre of the screen, for a control on its left half.
constexpr Vec2 textBoxOffset{300, 200};
constexpr Vec2 boardMargin{50, 30};
constexpr double guideScale = 1.2;
constexpr double guideAboveText = 20;

} // namespace

Spotlight::Spotlight(Engine& engine, App& app, Node& control, Action handler, GuideWords words, Action onPressed)
    : Group(engine),
      app_(app),
      control_(control),
      handler_(std::move(handler)),
      words_(std::move(words)),
      onPressed_(std::move(onPressed)),
      dim_(addAt<Snapshot>(engine.centre(), engine.size(), Color::black(dimOpacity))) {
    name = "spotlight";
    dim_.swallowTouches();
    dim_.onTouch = [this](const Touch& touch) {
        // What counts is where the finger leaves the screen, not where it came down.
        if (touch.phase == TouchPhase::Ended && centre_) {
            judge(touch.position);
        }
        return true;
    };
    if (app.help.scollView) {
        engine.plainTimers().after(*this, listSettlesMs, [this] { place(); });
    } else {
        place();
    }
}

// A view may have gone before the spotlight, so each handle is checked first.
void Spotlight::onRemoved() {
    for (const Handle<ScrollView>& view : heldViews_) {
        if (view) {
            view->isLocked = false;
        }
    }
}

void Spotlight::place() {
    if (!control_) {
        return;
    }
    // The order matters: bringIntoView needs the views that holdStill collects, and its jump moves
    // the control, so the centre is measured last.
    holdStill();
    bringIntoView();
    centre_ = control_->contentBounds().centre();
    // The hole is given relative to the dimmed layer, hence the subtraction.
    dim_.cutHole(engine().resources().image("HelpMode/brush.png"), *centre_ - dim_.position());
    Group& marker = addPointer(app_.ui, *this, *centre_, handCycleMs);
    hint_ = app_.ui.spineEditor.init(marker, {"spine/help/yd_gq", guidanceAtlas});
    hint_->name = "hint";
    hint_->toBack();
    addTextBox(*centre_);
}

// Walks from the control outwards, so the front of heldViews_ is the innermost scroll view, the
// one that bringIntoView moves.
void Spotlight::holdStill() {
    for (Group* above = control_->parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) {
            // A glide is the screen's own, and it may be waiting for its end.
            view->letGo();
            view->isLocked = true;
            heldViews_.emplace_back(*view);
        }
    }
}

void Spotlight::bringIntoView() {
    const Box screen = Box::around(engine().centre(), engine().size());
    const Box bounds = control_->contentBounds();
    // The overlap equals the bounds only when the whole control is on the screen; one that is
    // partly cut off is still moved.
    if (heldViews_.empty() || screen.intersected(bounds) == bounds) {
        return;
    }
    ScrollView& view = *heldViews_.front();
    // Aims at the middle of the part of the view that the screen shows, as the view itself may
    // reach beyond it.
    view.jumpToShow(*control_, view.contentBounds().intersected(screen).centre());
}

void Spotlight::addTextBox(Vec2 target) {
    if (words_.text.empty()) {
        return;
    }
    Group& textBox = app_.ui.layouts.build(*this, "Spotlight");
    textBox.name = "textBox";
    auto& label = textBox.get<ui::Label>("text");
    label.style.font = words_.font;
    label.setText(words_.text);
    textBox.get<Group>("board").add<ui::GridView>("HelpMode/jgg-kuang.png",
                                                  Vec2(label.width(), label.height()) + boardMargin);

    // The box goes to the half opposite the control: one on the right puts it 300 left of the
    // centre. The same sign mirrors the guide; a control exactly in the middle counts as left.
    const double side = target.x > engine().centre().x ? -1 : 1;
    textBox.setPosition(engine().centre() + Vec2(side * textBoxOffset.x, textBoxOffset.y));
    auto& guide = textBox.get<Group>("guide");
    guide.xScale = side;
    // Stands above the label's top edge however tall the text is. With y 0, height 100 and anchor
    // 0.5 the guide is at -70.
    guide.y = label.y - label.height() * label.anchorY - guideAboveText;
    app_.ui.spineEditor.createEffect(guide, {"spine/help/yindao", guidanceAtlas, guideScale}, "pose1", {},
                                     {.loop = true});
}

// Tests the control's present size around the centre found by place(), where the hole was cut. A
// miss, or a control that is gone, plays the hint once and leaves the spotlight up.
void Spotlight::judge(Vec2 point) {
    if (!control_ || !Box::around(*centre_, control_->contentBounds().size()).contains(point)) {
        hint_->setAnimation(0, "loop", false);
        return;
    }
    // While the handler runs the spotlight is still there, so that no screen can have this step shown again.
    callIfSet(handler_);
    // Comes before the report, so that whatever onPressed_ starts does not find this spotlight
    // still in place.
    remove();
    callIfSet(onPressed_);
}

} // namespace torvane
