#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Language.h"
#include "ui/Layouts.h"
#include "ui/Music.h"
#include "ui/Special.h"
#include "ui/SpineEditor.h"

namespace torvane::ui {

/// Everything that a screen or a battle needs to show things and make sounds. There is one to a game; it must outlive
/// the nodes that were made with it.
class Context {
public:
    explicit Context(Engine& engine);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Engine& engine;
    Language language;
    Music music;
    Special special;
    SpineEditor spineEditor;
    Layouts layouts;

    /// The logical name of the current language's font.
    const std::string& font() const { return language.font(); }

    /// A style of resources/layouts/styles.txt in the current font: "figure" is outlined white, "ink" is for parchment.
    TextStyle textStyle(std::string_view name) const;
    TextStyle textStyle(std::string_view name, double size) const;

    /// A colour of the same file.
    Color color(std::string_view name) const { return layouts.styles().color(name); }

    /// An atlas by its path, or a screen's atlas by its bare name.
    const Atlas& atlas(std::string_view name) const;

    /// A text centred on a point.
    Label& addLabel(Group& parent, Vec2 position, std::string text, double size,
                    std::string_view style = "figure") const;

    /// Makes the button's release play the click sound and then act.
    void onClick(Button& button, std::function<void()> action);
};

} // namespace torvane::ui
