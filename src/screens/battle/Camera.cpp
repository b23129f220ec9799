/*
 * Treats the group's position as a view over a wide world, keeps a focused object at the screen's
 * centre and shifts the layers by their depths. Following, centring, panning and dragging all end
 * in moveView(), which applies the bounds before it places the layers. The camera begins switched
 * off, so switchOn(true) has to come before start().
 */
#include "screens/battle/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace torvane {

namespace {

// The overhang is how far the world outreaches the screen: 2000 on a screen of 1136 gives 864.
// With a limit of 0, a position of 50 becomes 0, -900 becomes -864 and -400 stays.
double clampAxis(double position, double limit, double overhang) {
    if (position > limit) {
        return limit;
    }
    return std::abs(position) > overhang ? -overhang : position;
}

} // namespace

Group& Camera::newLayer(std::string layerName, Vec2 depth) {
    Group& layer = add();
    layer.name = std::move(layerName);
    // Only a pointer is kept, so a layer must not be removed while the camera still moves.
    layers_.push_back({&layer, depth});
    return layer;
}

Group& Camera::getLayer(std::string_view layerName) const {
    for (const Layer& layer : layers_) {
        if (layer.view->name == layerName) {
            return *layer.view;
        }
    }
    throw std::out_of_range("Camera: Layer not found - " + std::string(layerName));
}

void Camera::setFocus(Node& object, Vec2 offset, bool keepBase) {
    // offset0 keeps the caller's offset, since reviseFocus() overwrites the working one.
    focus_ = {object, offset, keepBase ? std::optional(offset) : std::nullopt};
}

Vec2 Camera::calculateViewpoint(Vec2 point) const {
    return Vec2(engine().width() / (2 * xScale), engine().height() / (2 * yScale)) - point;
}

Vec2 Camera::getDeltaXY(Vec2 point, bool useOffset) const {
    return calculateViewpoint(useOffset ? point + focus_.offset0.value_or(focus_.offset) : point) - position();
}

void Camera::moveView(Vec2 to) {
    if (bounds_) {
        const Vec2 overhang = bounds_->size - engine().size();
        to = {clampAxis(to.x, bounds_->limit.x, overhang.x), clampAxis(to.y, bounds_->limit.y, overhang.y)};
    }
    setPosition(to);
    for (const Layer& layer : layers_) {
        // Uses the position after clamping. At scale 1 and a view of -400, depth -0.5 puts the
        // layer at 200, so it moves at half speed.
        layer.view->setPosition({x * layer.depth.x * xScale, y * layer.depth.y * yScale});
    }
}

void Camera::centreOn(Vec2 point) {
    const Vec2 viewpoint = calculateViewpoint(point);
    moveView({viewpoint.x * xScale, viewpoint.y * yScale});
}

void Camera::update() {
    if (focus_.object) {
        centreOn(focus_.object->position() + focus_.offset);
    }
}

bool Camera::reviseFocus() {
    if (!focus_.object || !focus_.offset0) {
        return false;
    }
    // Picks the offset that reproduces the present view. At scale 1 with half a screen of 568, an
    // object at 300 and a view of -100 give 368, and 568 - 668 is -100 again.
    focus_.offset = *focus_.offset0 + getDeltaXY(focus_.object->position(), true);
    return true;
}

void Camera::start(int steps, std::function<void()> onStarted) {
    if (!on_) {
        return;
    }
    const auto run = [this, onStarted = std::move(onStarted)] {
        // A second start() must not connect twice, but its callback still runs.
        if (!std::exchange(isRunning_, true)) {
            following_ = engine().onFrame.connect(*this, [this] {
                if (on_) {
                    update();
                }
            });
        }
        callIfSet(onStarted);
    };
    if (reviseFocus() || steps <= 0) {
        run();
    } else if (focus_.object) {
        watchTo(*focus_.object, steps, run);
    }
}

void Camera::stop() {
    if (on_) {
        isRunning_ = false;
        following_.disconnect();
    }
}

void Camera::watchTo(Node& object, int steps, std::function<void()> onDone) {
    if (!on_) {
        return;
    }
    const bool isPinned = onDone && focus_.object.get() == &object;
    if (!isPinned) {
        onDone = nullptr;
    }
    const Vec2 place = object.position();
    const Vec2 delta = getDeltaXY(place, isPinned);
    // Short ways take fewer steps: a delta of 10 takes 10 steps, one of 320 takes the default 32.
    // Zero returns below, before the division.
    const double count =
        std::min<double>(std::max(std::abs(delta.x), std::abs(delta.y)), steps > 0 ? steps : defaultPanSteps);
    if (count == 0) {
        return callIfSet(onDone);
    }
    const auto step = [=, this, pinned = Handle<Node>(isPinned ? &object : nullptr)] {
        // The delta was reckoned once, so the focus is put back at each step.
        if (pinned) {
            pinned->setPosition(place);
        }
        moveView(position() + delta * (1 / count));
    };
    engine().plainTimers().every(*this, Engine::frameMs, step, static_cast<int>(std::ceil(count)), std::move(onDone));
}

void Camera::drag(const Touch& touch) {
    transition_.cancel();
    if (touch.phase == TouchPhase::Began || !grip_) {
        // The grip is the finger's distance from the view: 500 over a view of -200 gives 700, and
        // moving to 450 brings the view to -250.
        grip_ = touch.position - position();
    }
    moveView(touch.phase == TouchPhase::Moved ? touch.position - *grip_ : position());
}

Timer Camera::transitionTo(Tween tween) {
    transition_.cancel();
    if (tween.x) {
        *tween.x *= xScale;
    }
    if (tween.y) {
        *tween.y *= yScale;
    }
    transition_ = engine().plainTimers().tween(*this, std::move(tween));
    return transition_;
}

} // namespace torvane
