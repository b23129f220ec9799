#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Atlas.h"
#include "engine/Node.h"
#include "ui/Label.h"

namespace torvane::ui {

/// Makes one of a button's pictures in the group that it is given.
using ButtonFace = std::function<Node&(Group& button)>;

ButtonFace imageFace(const Frame& frame);
ButtonFace imageFace(std::string file);
ButtonFace panelFace(std::string file, Vec2 size);

struct ButtonOptions {
    ButtonFace defaultSrc;
    ButtonFace overSrc;  ///< Shown while it is held; unless given, a second default picture.
    bool isScale = true; ///< The held picture is 1.1 times larger.
    std::optional<std::string> text;
    TextStyle style; ///< Without a width of its own, a caption on the picture shrinks to fit it.
    Vec2 offset;     ///< Of the caption from the centre.
    std::function<void()> onRelease;
};

/// Two pictures and a caption that act when a touch begins and ends on them. No touch gets past it, active or not. It
/// plays no sound: see Context::onClick.
class Button final : public Group {
public:
    Button(Engine& engine, const ButtonOptions& options);

    /// May be replaced at any time. The pictures are back at rest before it runs.
    std::function<void()> onRelease;
    bool isActive = true;

    Node& defaultImage() const { return *defaultImage_; }
    Node& overImage() const { return *overImage_; }

    /// Shows the held picture in place of the other until the next touch: the look of a chosen tab.
    void showOver(bool isOver);

    /// The caption; null without one.
    Label* text() const { return text_.get(); }

    /// Sets the caption, in the style that the button was made with.
    void setText(std::string text);
    void setText(double number);

    /// Without its listeners the button rests and lets touches through.
    void removeButtonEventListener();
    void addButtonEventListener();

private:
    Label& freshCaption();
    void followTouch(const Touch& touch);

    Handle<Node> defaultImage_;
    Handle<Node> overImage_;
    Handle<Label> text_;
    TextStyle style_;
    Vec2 offset_;
    std::optional<int> heldBy_;
};

} // namespace torvane::ui
