/*
 * Edits one line of text, kept as code points with a caret index, and shows it through a label and
 * a caret mark in a clipped group. A change to the text, the caret or the unconfirmed composition
 * is followed by refresh(), which places label and mark anew and restarts the blink. caret_ stays
 * between 0 and the length of text_, as inserting and erasing there require. Typing, and keys that
 * change the length, are reported through onEdit.
 */
#include "engine/TextField.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/Shapes.h"

namespace torvane {

namespace {

constexpr double margin = 10;
constexpr double blinkMs = 1000;
constexpr double placeholderAlpha = 0.45;
/// Letters laid out alone may come out a little wider or narrower than within the line.
constexpr double layoutSlack = 0.5;
constexpr size_t mostCharacters = 200;
constexpr Color paper = Color::hex(0xfffaf0);

} // namespace

TextField::TextField(Engine& engine, TextFieldOptions options) : Group(engine), options_(std::move(options)) {
    clip = Box::around({}, options_.size);
    if (options_.hasBackground) {
        add<Rect>(options_.size, paper).cornerRadius = 6;
    }
    // A long text is cut off short of the field's edge, which may be the rim of a frame drawn behind it.
    Group& content = add();
    content.name = "content";
    content.clip = Box::around({}, options_.size - Vec2(margin, 0));
    label_ = &content.add<Text>("", options_.style);
    label_->name = "text";
    label_->anchorX = 0;
    caretMark_ = &content.add<Rect>(Vec2(2, options_.style.size * 1.1), options_.style.color);
    swallowTouches();
    onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            placeCaret(touch.position);
            focus();
        }
        return true;
    };
    refresh();
}

std::string TextField::text() const {
    return encodeUtf8(text_);
}

void TextField::setText(std::string_view text) {
    text_ = decodeUtf8(text);
    caret_ = text_.size();
    refresh();
}

void TextField::focus() {
    editedAtMs_ = engine().timeMs();
    engine().input().setKeyboardFocus(this);
}

void TextField::blur() {
    if (hasFocus()) {
        engine().input().setKeyboardFocus(nullptr);
    }
}

bool TextField::hasFocus() const {
    return engine().input().keyboardFocus() == this;
}

void TextField::type(std::string_view text) {
    composition_.clear();
    for (const char32_t character : decodeUtf8(text)) {
        // Control codes, such as a line break, are dropped, which keeps the text to one line. With
        // 198 characters present, typing five adds two.
        if (character >= U' ' && text_.size() < mostCharacters) {
            text_.insert(caret_++, 1, character);
        }
    }
    refresh();
    callIfSet(onEdit, EditPhase::Editing);
}

void TextField::compose(std::string_view text) {
    composition_ = decodeUtf8(text);
    refresh();
}

void TextField::press(Key key) {
    if (!composition_.empty()) {
        return; // The keys belong to the input method.
    }
    const size_t length = text_.size();
    if (key == Key::Enter) {
        callIfSet(onEdit, EditPhase::Submitted);
        // If the handler has already given the keyboard to another field, blur() leaves it there.
        return blur();
    }
    if (key == Key::Backspace && caret_ > 0) {
        text_.erase(--caret_, 1);
    } else if (key == Key::Delete) {
        // At the end of the text erase() removes nothing and does not throw.
        text_.erase(caret_, 1);
    } else if (key == Key::Left && caret_ > 0) {
        --caret_;
    } else if (key == Key::Right && caret_ < length) {
        ++caret_;
    } else if (key == Key::Home || key == Key::End) {
        caret_ = key == Key::Home ? 0 : length;
    }
    refresh();
    if (text_.size() != length) {
        callIfSet(onEdit, EditPhase::Editing);
    }
}

void TextField::placeCaret(Vec2 contentPoint) {
    // Drops the composition, so that an index into the shown line is also one into text_.
    compose("");
    const std::u32string shown = shownText();
    const double x = contentToLocal(contentPoint).x - lineX_;
    // Passes each letter whose middle lies left of the touch: with letters 10 wide and x at 17,
    // the middles 5 and 15 are passed and 25 is not, so the caret is 2.
    for (caret_ = 0;
         caret_ < text_.size() && widthOf(shown.substr(0, caret_)) + widthOf(shown.substr(caret_, 1)) / 2 < x;) {
        ++caret_;
    }
    refresh();
}

std::u32string TextField::shownText() const {
    const std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    // One dot for each code point, so the caret's index fits the dots too.
    return options_.isSecure ? std::u32string(shown.size(), U'•') : shown;
}

double TextField::widthOf(std::u32string_view text) const {
    return engine().fonts().layOut(encodeUtf8(text), {.font = options_.style.font, .size = options_.style.size}).box.x;
}

void TextField::refresh() {
    const std::u32string shown = shownText();
    label_->setText(shown.empty() ? options_.placeholder : encodeUtf8(shown));
    label_->alpha = shown.empty() ? placeholderAlpha : 1;
    label_->style.maxWidth = shown.empty() ? options_.size.x - 2 * margin : 0;

    // A text longer than the field slides left, so that the caret stays in view.
    const double caretX = widthOf(shown.substr(0, caret_ + composition_.size()));
    const double room = clip->width() - 2 * margin;
    const double start = options_.isCentred ? -std::min(label_->width(), room) / 2 : clip->left + margin;
    // In a field 200 wide, a line that is not centred starts at -90. With the caret 228 into the
    // line it starts at 90 - 228 = -138 instead, which puts the caret at 90, the right margin.
    lineX_ = std::min(start, clip->right - margin - caretX);
    label_->x = lineX_;
    if (!shown.empty() && label_->width() > room) {
        showWholeLetters(shown);
    }
    caretMark_->x = lineX_ + caretX;
    editedAtMs_ = engine().timeMs();
}

void TextField::showWholeLetters(const std::u32string& shown) {
    // A letter cut in two at the edge would read as another letter, or as part of the frame.
    const double firstX = clip->left + margin - layoutSlack;
    const double lastX = clip->right - margin + layoutSlack;
    size_t first = 0;
    // With 20 letters 12 wide from -138 on, in a field 200 wide, the first four start left of
    // -90.5 and go; the last would end at 102, beyond 90.5, and goes too.
    while (first < shown.size() && lineX_ + widthOf(shown.substr(0, first)) < firstX) {
        ++first;
    }
    size_t end = shown.size();
    while (end > first && lineX_ + widthOf(shown.substr(0, end)) > lastX) {
        --end;
    }
    label_->setText(encodeUtf8(shown.substr(first, end - first)));
    label_->x = lineX_ + widthOf(shown.substr(0, first));
}

void TextField::paint(Canvas& canvas, const Paint& paint) {
    // Lit for the first half of each second since the last refresh or focus: 300 ms after it the
    // mark shows, 700 ms after it does not.
    caretMark_->isVisible = hasFocus() && std::fmod(engine().timeMs() - editedAtMs_, blinkMs) < blinkMs / 2;
    Group::paint(canvas, paint);
}

} // namespace torvane
