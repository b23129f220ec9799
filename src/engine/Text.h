#pragma once

#include <string>

#include "engine/Fonts.h"
#include "engine/Node.h"

namespace torvane {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string font; ///< A logical name, see Fonts.
    double size = 20;
    Color color;
    double outlineWidth = 0;
    Color outlineColor = Color::hex(0x2e1c14);
    double wrapWidth = 0;              ///< Lines break to fit this, and the text measures this wide. 0: no wrapping.
    TextAlign align = TextAlign::Left; ///< Of the lines within the text's box.
    double maxWidth = 0;               ///< A text wider than this shrinks to fit. 0: no limit.
    double maxHeight = 0;              ///< The same for its height.

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text, drawn sharp at the window's real size. A line is 1.25 times the size high, its letters centred in it.
class Text : public Node {
public:
    Text(Engine& engine, std::string text, TextStyle style = {})
        : Node(engine), style(std::move(style)), text_(std::move(text)) {}

    TextStyle style;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// The size of the letters after any shrinking.
    double fittedSize() const { return layout().size; }

    std::optional<Box> localBounds() const override { return anchored(layout().box); }

protected:
    void paint(Canvas& canvas, const Paint& paint) override;

private:
    const TextLayout& layout() const;

    std::string text_;
    mutable std::optional<TextStyle> laidOutWith_;
    mutable TextLayout layout_;
};

} // namespace torvane
