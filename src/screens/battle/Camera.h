#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Signal.h"

namespace torvane {

/// A window onto a wide world of layers. The node is the view: a point of the world is drawn at that point plus the
/// node's position. It follows its focus exactly, so whoever wants the camera to glide moves the focus. Removing the
/// node ends all of it.
class Camera : public Group {
public:
    static constexpr int defaultPanSteps = 32;

    struct ClampingBounds {
        Vec2 limit; ///< The view's greatest position.
        Vec2 size;
    };

    using Group::Group;

    /// A layer in front of the others. At depth 0 it moves with the world, and at -1 it stands still on the screen.
    Group& newLayer(std::string layerName, Vec2 depth);
    /// Throws std::out_of_range for a name that is not a layer's.
    Group& getLayer(std::string_view layerName) const;

    void setClampingBounds(ClampingBounds bounds) { bounds_ = bounds; }
    /// The object plus the offset is held at the centre of the screen. With `keepBase`, starting leaves the view where
    /// it is and follows from there.
    void setFocus(Node& object, Vec2 offset = {}, bool keepBase = false);
    /// Shows a point of the world at the centre of the screen, as far as the bounds allow.
    void centreOn(Vec2 point);
    /// Follows the focus now.
    void update();

    /// While it is off, `start`, `stop` and `watchTo` do nothing.
    void switchOn(bool isOn) { on_ = isOn; }
    /// Follows the focus every frame; with `steps`, after panning to it.
    void start(int steps = 0, std::function<void()> onStarted = {});
    void stop();
    bool isRunning() const { return isRunning_; }

    /// Pans to an object, a step a frame. Only the focus is held still meanwhile, and has `onDone` called.
    void watchTo(Node& object, int steps = defaultPanSteps, std::function<void()> onDone = {});
    void drag(const Touch& touch);
    /// Tweens the view itself, to a position given at scale 1.
    Timer transitionTo(Tween tween);

private:
    struct Layer {
        Group* view;
        Vec2 depth;
    };
    struct Focus {
        Handle<Node> object;
        Vec2 offset;
        std::optional<Vec2> offset0;
    };

    Vec2 calculateViewpoint(Vec2 point) const;
    Vec2 getDeltaXY(Vec2 point, bool useOffset) const;
    bool reviseFocus();
    /// Places the view within the bounds, and the layers by their depths.
    void moveView(Vec2 to);

    std::vector<Layer> layers_;
    Focus focus_;
    std::optional<ClampingBounds> bounds_;
    std::optional<Vec2> grip_;
    Timer transition_;
    Connection following_;
    bool on_ = false;
    bool isRunning_ = false;
};

} // namespace torvane
