/*
 * Lays text out only when asked for it: the layout is kept with the style it was made for, and
 * made again once the text or the style differs.
 */
#include "engine/Text.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace torvane {

void Text::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        laidOutWith_.reset();
    }
}

const TextLayout& Text::layout() const {
    if (laidOutWith_ != style) {
        layout_ = engine().fonts().layOut(text_, style);
        laidOutWith_ = style;
    }
    return layout_;
}

void Text::paint(Canvas& canvas, const Paint& paint) {
    const Box box = anchored(layout().box);
    canvas.drawText(layout(), style, {box.left, box.top}, paint);
}

} // namespace torvane
