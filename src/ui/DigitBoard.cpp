/*
 * Loads the ten digit frames once, then keeps one image child for each decimal digit of the number
 * shown; a new number reuses the images and adds or removes only the difference.
 */
#include "ui/DigitBoard.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace torvane::ui {

DigitBoard::DigitBoard(Engine& engine, const DigitOptions& options) : Group(engine), options_(options) {
    const Atlas& atlas = engine.resources().atlas(options.image.atlas);
    for (int digit = 0; digit <= 9; ++digit) {
        frames_.push_back(atlas.frame(fmt::format("{}{}", options.image.prefix, digit)));
    }
}

void DigitBoard::showNumber(double number) {
    number_ = number;
    const std::string text = fmt::format("{:.0f}", std::floor(std::max(0.0, number)));
    for (; digits_.size() > text.size(); digits_.pop_back()) {
        digits_.back().remove();
    }
    while (digits_.size() < text.size()) {
        digits_.emplace_back(add<Image>(frames_.front()))->setScale(options_.scale);
    }
    // The x of the first digit. With the default space of 30, "123" starts at -60 so that its 3
    // stands on 0; with left it runs 30, 60, 90.
    const double leadingX = options_.left ? options_.space : -options_.space * (std::ssize(text) - 1);
    for (size_t place = 0; place < text.size(); ++place) {
        digits_[place]->setFrame(frames_.at(text[place] - '0'));
        digits_[place]->x = leadingX + options_.space * place;
    }
}

} // namespace torvane::ui
