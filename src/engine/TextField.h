#pragma once

#include <functional>
#include <string>

#include "engine/Input.h"
#include "engine/Text.h"

namespace torvane {

enum class EditPhase { Began, Editing, Submitted, Ended };

struct TextFieldOptions {
    Vec2 size;
    TextStyle style{.size = 24, .color = Color::hex(0x2e1c14)};
    std::string placeholder;
    bool isSecure = false;     ///< Shows dots.
    bool hasBackground = true; ///< A plain pale box; without it the field shows what lies behind.
    bool isCentred = false;    ///< A text that fits stands in the middle, as a label in the same box would.
};

/// One line of editable UTF-8 text, centred on its position. A touch gives it the keyboard, a touch elsewhere takes it
/// away; Enter submits, and Tab moves on to the next field.
class TextField final : public Group {
public:
    TextField(Engine& engine, TextFieldOptions options);

    std::function<void(EditPhase)> onEdit;

    std::string text() const;
    void setText(std::string_view text);

    void focus();
    void blur();
    bool hasFocus() const;

    std::optional<Box> localBounds() const override { return clip; }

private:
    friend class Input;

    void paint(Canvas& canvas, const Paint& paint) override;
    bool covers(Vec2 point) const override { return clip->contains(point); }

    void type(std::string_view text);
    void compose(std::string_view text);
    void press(Key key);
    void placeCaret(Vec2 contentPoint);
    void refresh();
    void showWholeLetters(const std::u32string& shown);
    std::u32string shownText() const;
    double widthOf(std::u32string_view text) const;

    TextFieldOptions options_;
    std::u32string text_;
    std::u32string composition_; ///< What an input method has not yet confirmed.
    size_t caret_ = 0;
    double editedAtMs_ = 0;
    double lineX_ = 0; ///< Where the whole line starts, of which only the letters inside the field are drawn.
    Text* label_;
    Node* caretMark_;
};

} // namespace torvane
