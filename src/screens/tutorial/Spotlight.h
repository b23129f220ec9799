#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ScrollView.h"
#include "shell/Action.h"

namespace torvane {

class App;
class Snapshot;

namespace ui {
class SkeletonObject;
}

/// What the guide says beside the spotlight, in the font that the game started with: a switch of language during the
/// run leaves the guide's voice as it was.
struct GuideWords {
    std::string text;
    std::string font;
};

/// Dims the screen but for one control of the tutorial's registry, and takes every touch until one ends on that
/// control. It judges the touch by the control's bounds itself, so whatever lies over the control, an overlay of the
/// scene included, cannot keep it from being pressed. What stands over everything until it is dismissed lies above it:
/// popups, the loading indicator, info bubbles, the new-hero card and the sweep results.
///
/// It measures the control once, as it is placed. A control that is not wholly on the screen then, as when the player
/// has dragged the screen's view while the screen arrived, is first brought into view by the view that holds it, so
/// that the player always has something to press; and every view that scrolls the control stands still, whatever
/// finger or fling was moving it, until the spotlight goes.
class Spotlight final : public Group {
public:
    /// A press runs `handler`, removes the spotlight and then calls `onPressed`. With a text, the guide appears and
    /// says it. While the screen's list is being scrolled to the control, the spotlight waits before it measures it.
    Spotlight(Engine& engine, App& app, Node& control, Action handler, GuideWords words, Action onPressed);

private:
    void onRemoved() override;
    void place();
    void holdStill();
    void bringIntoView();
    void addTextBox(Vec2 target);
    void judge(Vec2 point);

    App& app_;
    Handle<Node> control_;
    Action handler_;
    GuideWords words_;
    Action onPressed_;
    Snapshot& dim_;
    /// The control's centre as it was measured at placement; none until then.
    std::optional<Vec2> centre_;
    Handle<ui::SkeletonObject> hint_;
    /// The views that scroll the control, the nearest first, locked from the placement until the spotlight goes.
    std::vector<Handle<ScrollView>> heldViews_;
};

} // namespace torvane
