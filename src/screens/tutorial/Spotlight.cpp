#include "screens/tutorial/Spotlight.h"

#include "engine/Resources.h"
#include "shell/Guidance.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double dimOpacity = 0.4;
constexpr double listSettlesMs = 100;
constexpr double handCycleMs = 400;
constexpr double revealMs = 300;
constexpr const char* guidanceAtlas = "Scenes/UI_images/guidanceUI";

/// From the centre of the screen, for a control on its left half.
constexpr Vec2 textBoxOffset{300, 200};
constexpr Vec2 boardMargin{50, 30};
constexpr double guideScale = 1.2;
constexpr double guideAboveText = 20;

bool isWithin(const Node& node, const Group& group) {
    return node.parent() && (node.parent() == &group || isWithin(*node.parent(), group));
}

/// Scrolls the list or the panorama around a control, if the control lies outside it.
void reveal(const Node& control) {
    const Vec2 point = control.contentBounds().centre();
    for (Group* above = control.parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above); view && !view->contentBounds().contains(point)) {
            // Half the way, as the near layers of a panorama move further than their view.
            view->scrollTo(view->contentPosition() + (view->contentBounds().centre() - point) * 0.5, revealMs);
        }
    }
}

} // namespace

Spotlight::Spotlight(Engine& engine, App& app, std::string key, std::string text, Action onPressed)
    : Group(engine),
      app_(app),
      key_(std::move(key)),
      text_(std::move(text)),
      onPressed_(std::move(onPressed)),
      dim_(addAt<Snapshot>(engine.centre(), engine.size(), Color::black(dimOpacity))) {
    name = "spotlight";
    dim_.swallowTouches();
    dim_.onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && target_) {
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

void Spotlight::place() {
    follow();
    engine().onFrame.connect(*this, [this] { follow(); });
}

void Spotlight::follow() {
    const HelpControl* registered = app_.help.findBtn(key_);
    const Node* control = registered ? registered->node.get() : nullptr;
    isVisible = !isCovered(control);
    if (!control) {
        return;
    }
    if (const Box bounds = control->contentBounds(); bounds != target_) {
        moveTo(bounds);
    } else {
        reveal(*control);
    }
}

bool Spotlight::isCovered(const Node* control) const {
    const Scene* overlay = engine().scenes().overlay();
    if (!overlay) {
        return false;
    }
    if (control && isWithin(*control, app_.layers.bar)) {
        return !app_.topBar.isVisible;
    }
    return !control || !isWithin(*control, overlay->view());
}

void Spotlight::moveTo(const Box& target) {
    if (!target_) {
        marker_ = addPointer(app_.ui, *this, {}, handCycleMs);
        hint_ = app_.ui.spineEditor.init(*marker_, {"spine/help/yd_gq", guidanceAtlas});
        hint_->name = "hint";
        hint_->toBack();
        addTextBox();
    }
    target_ = target;
    marker_->setPosition(target.centre());
    dim_.cutHole(engine().resources().image("HelpMode/brush.png"), target.centre() - dim_.position());
    if (textBox_) {
        const double side = target.centre().x > engine().centre().x ? -1 : 1;
        textBox_->setPosition(engine().centre() + Vec2(side * textBoxOffset.x, textBoxOffset.y));
        textBox_->get("guide").xScale = side;
    }
}

void Spotlight::addTextBox() {
    if (text_.empty()) {
        return;
    }
    textBox_ = app_.ui.layouts.build(*this, "Spotlight");
    textBox_->name = "textBox";
    auto& label = textBox_->get<ui::Label>("text");
    label.setText(text_);
    textBox_->get<Group>("board").add<ui::GridView>("HelpMode/jgg-kuang.png",
                                                    Vec2(label.width(), label.height()) + boardMargin);

    auto& guide = textBox_->get<Group>("guide");
    guide.y = -label.height() / 2 - guideAboveText;
    app_.ui.spineEditor.createEffect(guide, {"spine/help/yindao", guidanceAtlas, guideScale}, "pose1", {},
                                     {.loop = true});
}

void Spotlight::judge(Vec2 point) {
    if (!target_->contains(point)) {
        hint_->setAnimation(0, "loop", false);
        return;
    }
    // While the handler runs the spotlight is still there, so that no screen can have this step shown again.
    if (const HelpControl* control = app_.help.findBtn(key_)) {
        callIfSet(control->handler);
    }
    remove();
    callIfSet(onPressed_);
}

} // namespace torvane
