/*
 * Gives screens their styled labels, atlases and button clicks from one shared set of services.
 * Text styles all pass through the sized textStyle(), which puts the current font on them.
 */
#include "ui/Context.h"

#include "engine/Resources.h"
#include "ui/LayoutFile.h"

namespace torvane::ui {

Context::Context(Engine& engine)
    : engine(engine),
      language(engine.resources().path("")),
      music(engine),
      special(engine),
      spineEditor(engine),
      layouts(engine, language) {}

TextStyle Context::textStyle(std::string_view name) const {
    // Looks the style up first for its own size, then asks for it again at that size.
    return textStyle(name, layouts.styles().style(name).size);
}

TextStyle Context::textStyle(std::string_view name, double size) const {
    TextStyle style = layouts.styles().style(name, size);
    style.font = font();
    return style;
}

const Atlas& Context::atlas(std::string_view name) const {
    return engine.resources().atlas(atlasPath(name));
}

Label& Context::addLabel(Group& parent, Vec2 position, std::string text, double size, std::string_view style) const {
    return parent.addAt<Label>(position, std::move(text), textStyle(style, size));
}

void Context::onClick(Button& button, std::function<void()> action) {
    // Replaces the handler that the button was made with. It captures this context, which must
    // outlive the button's use of it. The click sounds even when `action` is empty.
    button.onRelease = [this, action = std::move(action)] {
        music.playSoundEffect("common_click");
        callIfSet(action);
    };
}

} // namespace torvane::ui
