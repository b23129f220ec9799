/*
 * Each setter updates number_ together with the shown text, so the two stay in step.
 */
#include "ui/Label.h"

#include "ui/NumberFormat.h"

namespace torvane::ui {

void Label::setText(std::string text) {
    number_.reset();
    Text::setText(std::move(text));
}

void Label::setText(double number) {
    number_ = number;
    Text::setText(numToEngilshNum(number));
}

} // namespace torvane::ui
