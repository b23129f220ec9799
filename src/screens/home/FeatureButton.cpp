/*
 * Joins a building's skeleton, its caption and its tap area, and lets the animation on track 0
 * stand for the button's state. "start" gives way to "loop" when it completes, and click() plays
 * "click", after which finishAnimation() goes back to "loop" and runs the stored action. A tap
 * reaches onPress in any state but "start"; it does not play the press by itself, which takes a
 * call of click().
 */
#include "screens/home/FeatureButton.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr double captionFadeMs = 300;

/// Fixed, because the building's own corner moves while it springs up.
constexpr Vec2 badgePlace{66, 26};
/// The gap to the fixed controls over which a caption fades.
constexpr double fadeDistance = 40;

} // namespace

FeatureButton::FeatureButton(Engine& engine, App& app, std::string key, std::string_view skeleton,
                             std::string_view captionKey)
    : Group(engine),
      app_(app),
      building_(app.ui.spineEditor.init(*this, {fmt::format("spine/menu/{}", skeleton), menuAtlas})) {
    name = key + "Pic";
    building_.onComplete = [this](int, int) { finishAnimation(); };
    building_.setAnimation(0, "start", false);

    app.ui.layouts.buildInto(*this, "MenuUI", "feature");
    // An area, whose size lowerHitTop can change.
    hitArea_ = &get<Rect>("hit");
    hitArea_->name = std::move(key);
    torvane::onTap(*hitArea_, [this] {
        if (building_.currentAnimation(0) != "start") {
            callIfSet(onPress);
        }
    });

    get<ui::Label>("caption.text").setText(app.language[captionKey]);
    engine.timers().tween(get("caption"), {.time = captionFadeMs, .alpha = 1, .easing = Easing::OutSine});
}

void FeatureButton::click(Action then) {
    onClicked_ = std::move(then);
    building_.setAnimation(0, "click", false);
}

void FeatureButton::lowerHitTop(double by) {
    hitArea_->size.y -= by;
    // The rectangle is placed by its centre, so moving it by half the cut keeps the bottom edge
    // still: a height of 100 around 0, cut by 20, becomes 80 around 10 and still ends at 50.
    hitArea_->y += by / 2;
}

void FeatureButton::keepCaptionLeftOf(double right) {
    Node& caption = get("caption");
    if (const std::optional<Box> bounds = caption.localBounds()) {
        caption.x -= std::max(0.0, x + caption.x + bounds->right - right);
    }
}

void FeatureButton::fadeBeside(const Box& fixed) {
    const Box caption = get("caption").contentBounds();
    const bool isLevel = caption.top < fixed.bottom && caption.bottom > fixed.top;
    // Full at a gap of 40 or more, half at 20, gone at 0 or on overlap. A caption wholly above or
    // below the controls stays full.
    writingAlpha_ = isLevel ? std::clamp((caption.left - fixed.right) / fadeDistance, 0.0, 1.0) : 1;
    // The caption group itself fades in as the building springs up.
    for (const char* part : {"caption.captionPlate", "caption.text", "tips"}) {
        if (Node* node = find(part)) {
            node->alpha = writingAlpha_;
        }
    }
}

void FeatureButton::setBadge(bool isShown) {
    app_.tips.refreshOnceWithoutNumber(*this, isShown);
    if (Node* badge = find("tips")) {
        badge->setPosition(badgePlace);
        // A badge that appears after fadeBeside() has run still needs the alpha worked out there.
        badge->alpha = writingAlpha_;
    }
}

void FeatureButton::finishAnimation() {
    const std::string_view finished = building_.currentAnimation(0);
    if (finished == "start") {
        building_.setAnimation(0, "loop", true);
    } else if (finished == "click") {
        building_.setAnimation(0, "loop", true);
        callIfSet(onClicked_);
    }
}

} // namespace torvane
