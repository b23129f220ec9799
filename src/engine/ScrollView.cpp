/*
 * Moves one content group behind a clipping window, by finger, wheel, fling or timed glide. A
 * touch that has gone far enough along a scrolling axis is claimed in claimsDrag(), tracked in
 * followTouch() and, once over, left to update(), which lets the content coast and spring back
 * frame by frame. The moves made here all go through moveContent(), which reports real changes to
 * onScroll. While a glide runs, new drags and the wheel are refused.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"

namespace torvane {

namespace {

// All of these are per frame.
constexpr double friction = 0.9;
constexpr double frictionBeyondLimits = 0.45;
constexpr double springStrength = 0.3;
// Serves both as a speed and as a distance beyond the limits; coasting ends when neither exceeds
// it.
constexpr double restingSpeed = 0.3;

/// Beyond its limits the content follows the finger by this share.
constexpr double stretch = 0.4;
constexpr double pointsPerNotch = 80;

} // namespace

ScrollView::ScrollView(Engine& engine, const ScrollOptions& options)
    : Group(engine), options_(options), content_(add()) {
    clip = Box::around({}, options.size);
    content_.name = "content";
    moveContent({options.leftPadding, options.topPadding});
    onTouch = [this](const Touch& touch) { return followTouch(touch); };
    engine.onFrame.connect(*this, [this] { update(); });
}

Vec2 ScrollView::scrollSize() const {
    // When each scrolling axis has its size set, the children need not be measured, and the
    // window's own size stands in for an axis without one.
    const bool isGiven = (scrollWidth_ || !options_.horizontal) && (scrollHeight_ || !options_.vertical);
    const Box reach = isGiven ? Box{0, 0, options_.size.x, options_.size.y} : content_.localBounds().value_or(Box());
    return {scrollWidth_.value_or(reach.right), scrollHeight_.value_or(reach.bottom)};
}

Vec2 ScrollView::contentPosition() const {
    return content_.position() + options_.size * 0.5;
}

// With a window 400 high, content of 1000 and paddings of 10 above and 20 below, y runs from 400 -
// 1000 - 20 = -620 to 10. Content of 200 would give 180, which min() lowers to 10, so short
// content stays at the start and the range that withinLimits() clamps to is never reversed.
Box ScrollView::limits() const {
    const Vec2 start(options_.leftPadding, options_.topPadding);
    const Vec2 end = options_.size - scrollSize() - Vec2(options_.rightPadding, options_.bottomPadding);
    return {options_.horizontal ? std::min(end.x, start.x) : start.x,
            options_.vertical ? std::min(end.y, start.y) : start.y, start.x, start.y};
}

Vec2 ScrollView::withinLimits(Vec2 position) const {
    const Box box = limits();
    return {std::clamp(position.x, box.left, box.right), std::clamp(position.y, box.top, box.bottom)};
}

void ScrollView::moveContent(Vec2 position) {
    if (position != contentPosition()) {
        content_.setPosition(position - options_.size * 0.5);
        callIfSet(onScroll);
    }
}

void ScrollView::scrollTo(Vec2 position, double ms, std::function<void()> onComplete) {
    stopScrolling();
    const Vec2 start = contentPosition();
    // The limits are read as it goes, since a caller may fill the view after asking for the scroll.
    const auto apply = [this, start, position](double progress) {
        const Vec2 end = withinLimits(position);
        moveContent({std::lerp(start.x, end.x, progress), std::lerp(start.y, end.y, progress)});
    };
    glide_ = engine().plainTimers().animate(*this, ms, apply, Easing::InOutQuad, std::move(onComplete));
    // The animation first applies its end on a later frame, so a jump is also made here. The glide
    // stays active until then.
    if (ms <= 0) {
        apply(1);
    }
}

void ScrollView::jumpToShow(const Node& node, Vec2 point) {
    stopScrolling();
    const Vec2 start = contentPosition();
    const Vec2 from = node.contentBounds().centre();
    const Vec2 way = point - from;
    moveContent(withinLimits(start + way));
    // The first jump shows how fast the node moves with the content, and the second goes the whole way at that pace.
    const Vec2 jumped = contentPosition() - start;
    const Vec2 moved = node.contentBounds().centre() - from;
    const auto pace = [](double byNode, double byContent) {
        // A node that moved 50 while the content moved 100 has a pace of 0.5, so a way of 100
        // needs 200 of the content. Where either stood still there is nothing to measure, and 1
        // avoids dividing by zero.
        return byNode != 0 && byContent != 0 ? byNode / byContent : 1.0;
    };
    moveContent(withinLimits(start + Vec2(way.x / pace(moved.x, jumped.x), way.y / pace(moved.y, jumped.y))));
}

void ScrollView::letGo() {
    dragPoint_.reset();
    velocity_ = {};
    isCoasting_ = false;
    if (!glide_.isActive()) {
        moveContent(withinLimits(contentPosition()));
    }
}

void ScrollView::stopScrolling() {
    glide_.cancel();
    velocity_ = {};
    isCoasting_ = false;
}

bool ScrollView::claimsDrag(const Touch& touch) {
    const Vec2 way = touch.position - touch.start;
    const bool isAlong = (options_.horizontal && std::abs(way.x) > Input::tapSlop) ||
                         (options_.vertical && std::abs(way.y) > Input::tapSlop);
    // Neither finger nor wheel cuts a glide short, as a screen may be waiting for its end.
    if (isLocked || glide_.isActive() || !isAlong || dragPoint_) {
        return false;
    }
    stopScrolling();
    // Starts where the finger went down, so the first step also covers the distance gone before
    // the claim.
    dragPoint_ = contentToLocal(touch.start);
    dragTouch_ = touch.id;
    lastFramePosition_ = contentPosition();
    return true;
}

bool ScrollView::followTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // Halts a fling under the finger. The coasting flag stays as it is, so content beyond its
        // limits still springs back.
        velocity_ = {};
        return true;
    }
    if (!dragPoint_ || touch.id != dragTouch_) {
        return false;
    }
    if (touch.isOver()) {
        dragPoint_.reset();
        isCoasting_ = true;
        return true;
    }
    const Vec2 point = contentToLocal(touch.position);
    const Vec2 way = point - *std::exchange(dragPoint_, point);
    const Vec2 from = contentPosition();
    const Vec2 wanted = from + Vec2(options_.horizontal ? way.x : 0, options_.vertical ? way.y : 0);
    const Vec2 allowed = withinLimits(wanted);
    // How far the content is already out. Without it the stretch would shrink that part again at
    // each step: at 20 beyond a limit of 0, a finger moving 10 further gives 0 + 20 + 10 * 0.4 =
    // 24, not 30 * 0.4 = 12.
    const Vec2 slack = from - withinLimits(from);
    moveContent(options_.bounce && allowed != wanted ? allowed + slack + (wanted - allowed - slack) * stretch
                                                     : allowed);
    return true;
}

bool ScrollView::turnWheel(Vec2 notches) {
    if (!isLocked && !glide_.isActive() && !dragPoint_) {
        // Most mice have one wheel, which then serves a view that only goes sideways.
        const Vec2 turn =
            options_.vertical ? Vec2(options_.horizontal ? notches.x : 0, notches.y) : Vec2(notches.x + notches.y, 0);
        stopScrolling();
        moveContent(withinLimits(contentPosition() + turn * pointsPerNotch));
    }
    return true;
}

void ScrollView::update() {
    const Vec2 position = contentPosition();
    if (dragPoint_) {
        // Averages the old velocity with this frame's movement. A finger resting before it lifts
        // halves the velocity each frame, so the content is not flung.
        velocity_ = (velocity_ + position - std::exchange(lastFramePosition_, position)) * 0.5;
    } else if (isCoasting_) {
        const Vec2 next = position + velocity_;
        const Vec2 allowed = withinLimits(next);
        // The spring takes 0.3 of the overshoot each frame: 20 becomes 14, then 9.8. The last step
        // lands exactly on the allowed position.
        const Vec2 beyond = options_.bounce ? (next - allowed) * (1 - springStrength) : Vec2();
        velocity_ = velocity_ * (next == allowed ? friction : frictionBeyondLimits);
        isCoasting_ = velocity_.length() > restingSpeed || beyond.length() > restingSpeed;
        moveContent(isCoasting_ ? allowed + beyond : allowed);
    }
}

} // namespace torvane
