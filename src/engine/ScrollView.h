#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace torvane {

struct ScrollOptions {
    Vec2 size;
    bool horizontal = false;
    bool vertical = true;
    bool bounce = true;
    double topPadding = 0;
    double bottomPadding = 0;
    double leftPadding = 0;
    double rightPadding = 0;
};

/// A window, centred on its position, onto content that is dragged, flung or turned with the wheel. A press on a child
/// reaches the child, and is cancelled for it when it becomes a drag.
class ScrollView : public Group {
public:
    ScrollView(Engine& engine, const ScrollOptions& options);

    /// Called whenever the content has moved.
    std::function<void()> onScroll;

    /// A locked view follows neither finger nor wheel.
    bool isLocked = false;

    /// Holds what scrolls. Its origin is the top-left corner of the content.
    Group& content() const { return content_; }
    const ScrollOptions& options() const { return options_; }

    /// Unless set, the content reaches as far right and down as its children do.
    Vec2 scrollSize() const;
    void setScrollWidth(double width) { scrollWidth_ = width; }
    void setScrollHeight(double height) { scrollHeight_ = height; }

    /// The content's corner measured from the view's: the paddings at the start, negative further on.
    Vec2 contentPosition() const;

    /// The positions at which the content may rest: (right, bottom) is the start, (left, top) the far end.
    Box limits() const;

    /// Glides to a content position, kept within the limits; an axis that does not scroll is ignored. With 0 ms it
    /// jumps. `onComplete` comes on a later frame, also when there was no way to go.
    void scrollTo(Vec2 position, double ms = 0, std::function<void()> onComplete = {});

    /// Ends a glide or a fling where it is.
    void stopScrolling();

    /// Drops the finger that drags the content and ends its fling, the content coming back within its limits at once. A
    /// glide goes on to its end.
    void letGo();

    /// Jumps so that the centre of a node in the content comes as near to `point`, in the engine's content
    /// coordinates, as the limits allow. A node that moves at a pace of its own, as a layer of parallax does, gets
    /// there too.
    void jumpToShow(const Node& node, Vec2 point);

    std::optional<Box> localBounds() const override { return clip; }

protected:
    bool covers(Vec2 point) const override { return clip->contains(point); }
    bool claimsDrag(const Touch& touch) override;
    bool turnWheel(Vec2 notches) override;

private:
    bool followTouch(const Touch& touch);
    void update();
    void moveContent(Vec2 position);
    Vec2 withinLimits(Vec2 position) const;

    ScrollOptions options_;
    Group& content_;
    std::optional<double> scrollWidth_;
    std::optional<double> scrollHeight_;
    std::optional<Vec2> dragPoint_;
    int dragTouch_ = 0;
    Vec2 lastFramePosition_;
    Vec2 velocity_; ///< Points per frame.
    bool isCoasting_ = false;
    Timer glide_;
};

} // namespace torvane
