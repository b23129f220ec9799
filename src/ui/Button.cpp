/*
 * Turns touches into a press that shows a second picture and runs a callback on release. Both
 * pictures exist from the start and only their visibility changes, while the caption is a new
 * label for each text. One touch at a time holds the button, known by its id, and the others are
 * ignored until they begin a press of their own.
 */
#include "ui/Button.h"

#include <algorithm>

#include "engine/Image.h"
#include "ui/GridView.h"

namespace torvane::ui {

namespace {

constexpr double heldScale = 1.1;

/// The width that the picture leaves for a caption; 0, no limit, for one that stands beside or below it.
double roomForCaption(const Node& picture, Vec2 offset) {
    constexpr double widestMargin = 14;
    constexpr double marginShare = 0.1;
    const Box face = picture.transform().apply(picture.localBounds().value_or(Box()));
    // A centred caption on a face 100 wide has a margin of 10 and room for 80. Moved 20 sideways
    // it would have 40, but half the face, 50, is the least it gets.
    const double margin = std::min(widestMargin, face.width() * marginShare);
    const double room = face.width() - 2 * (margin + std::abs(offset.x));
    return face.contains(offset) ? std::max(room, face.width() / 2) : 0;
}

} // namespace

ButtonFace imageFace(const Frame& frame) {
    return [frame](Group& button) -> Node& { return button.add<Image>(frame); };
}

ButtonFace imageFace(std::string file) {
    return [file = std::move(file)](Group& button) -> Node& { return button.add<Image>(file); };
}

ButtonFace panelFace(std::string file, Vec2 size) {
    return [file = std::move(file), size](Group& button) -> Node& { return button.add<GridView>(file, size); };
}

Button::Button(Engine& engine, const ButtonOptions& options)
    : Group(engine),
      onRelease(options.onRelease),
      defaultImage_(options.defaultSrc(*this)),
      overImage_(options.overSrc ? options.overSrc(*this) : options.defaultSrc(*this)),
      style_(options.style),
      offset_(options.offset) {
    defaultImage_->setPosition({});
    overImage_->setPosition({});
    if (options.isScale) {
        // Multiplied, not set, so that a scale that the face gave its picture is kept.
        overImage_->xScale *= heldScale;
        overImage_->yScale *= heldScale;
    }
    showOver(false);
    if (style_.maxWidth == 0 && style_.wrapWidth == 0) {
        // Measured only after the picture has been moved to the centre, because the room depends
        // on where the face lies relative to the caption.
        style_.maxWidth = roomForCaption(*defaultImage_, offset_);
    }
    if (options.text) {
        setText(*options.text);
    }
    addButtonEventListener();
}

void Button::showOver(bool isOver) {
    defaultImage_->isVisible = !isOver;
    overImage_->isVisible = isOver;
}

void Button::setText(std::string text) {
    freshCaption().setText(std::move(text));
}

void Button::setText(double number) {
    freshCaption().setText(number);
}

Label& Button::freshCaption() {
    // The old label goes, so a pointer taken from text() must not be kept across setText().
    text_.remove();
    Label& caption = addAt<Label>(offset_, "", style_);
    caption.name = "text";
    text_ = caption;
    return caption;
}

void Button::removeButtonEventListener() {
    showOver(false);
    onTouch = nullptr;
    onTap = nullptr;
    releaseFocus();
    // Forgetting the touch keeps one that is still down from firing if the listeners are added
    // again before it ends.
    heldBy_.reset();
}

void Button::addButtonEventListener() {
    onTouch = [this](const Touch& touch) {
        followTouch(touch);
        return true;
    };
    onTap = [](const Tap&) { return true; };
}

void Button::followTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && isActive) {
        heldBy_ = touch.id;
        takeFocus(touch);
    }
    if (heldBy_ != touch.id) {
        return;
    }
    // Worked out afresh for each event: sliding off the button rests it, sliding back presses it
    // again, and clearing `isActive` during a hold stops the release from firing.
    const bool isPressed = isActive && contentBounds().contains(touch.position);
    showOver(isPressed && !touch.isOver());
    if (touch.isOver()) {
        heldBy_.reset();
    }
    if (isPressed && touch.phase == TouchPhase::Ended) {
        callIfSet(onRelease);
    }
}

} // namespace torvane::ui
