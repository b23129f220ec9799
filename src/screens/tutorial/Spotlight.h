#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "shell/Action.h"

namespace torvane {

class App;
class Snapshot;

namespace ui {
class SkeletonObject;
}

/// Dims the screen but for one control of the tutorial's registry, and takes every touch until one ends there. As it is
/// the only thing that can be touched, it sees to it that its control can be: it follows the control when that moves or
/// is built again, scrolls it into view, and stands aside while an overlay covers it. Popups lie above it.
class Spotlight final : public Group {
public:
    /// A press runs the control's handler, removes the spotlight and then calls `onPressed`. With a text, the guide
    /// appears and says it.
    Spotlight(Engine& engine, App& app, std::string key, std::string text, Action onPressed);

private:
    void place();
    void follow();
    void moveTo(const Box& target);
    void addTextBox();
    bool isCovered(const Node* control) const;
    void judge(Vec2 point);

    App& app_;
    std::string key_;
    std::string text_;
    Action onPressed_;
    Snapshot& dim_;
    /// Where the control was last seen; none until the spotlight is placed.
    std::optional<Box> target_;
    Handle<Group> marker_;
    Handle<ui::SkeletonObject> hint_;
    Handle<Group> textBox_;
};

} // namespace torvane
