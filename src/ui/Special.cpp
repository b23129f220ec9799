/*
 * Plays small effects on nodes by handing tweens and repeating actions to the engine's timers, so
 * a call returns at once and the motion follows frame by frame. The two screen shakes differ only
 * in the legs they pass to a shared routine, and the pulse and heartbeat share a helper that runs
 * a cycle at once and then repeats it. The list of running shakes is the only state kept here; a
 * running count is stored on its label. The change to a body's flight stands apart: it happens
 * once, with no timer.
 */
#include "ui/Special.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "ui/Label.h"

namespace torvane::ui {

void Special::screenShake(Node& group, double amplitude) {
    shakeAlong(group, amplitude, {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}});
}

void Special::screenShake2(Node& group, double amplitude) {
    shakeAlong(group, amplitude, {{0, 1}, {0, -1}, {0, 1}, {0, -1}});
}

void Special::shakeAlong(Node& group, double amplitude, std::vector<Vec2> legs) {
    constexpr double legMsPerPoint = 10;
    // Ended shakes are dropped first, so what remains in the list is still moving. A second shake
    // of the same group would take its displaced position for the rest position and leave it
    // there.
    std::erase_if(shakes_, [](const Shake& shake) { return !shake.node || !shake.timer.isActive(); });
    if (std::ranges::any_of(shakes_, [&group](const Shake& shake) { return shake.node.get() == &group; })) {
        return;
    }
    // A leg is hardly longer than a frame, so the legs share one clock; chained tweens would each round up.
    const double ms = legMsPerPoint * amplitude * legs.size();
    // With four legs, progress 0.125 is halfway through leg 0, where reach is 1 and the group is
    // furthest out; at 0.25 leg 1 begins with reach 0. At progress 1 the index would be 4, so it
    // is held at 3, and reach 0 puts the group back at rest.
    auto move = [&group, amplitude, legs = std::move(legs), rest = group.position()](double progress) {
        const size_t leg = std::min(static_cast<size_t>(progress * legs.size()), legs.size() - 1);
        const double reach = 1 - std::abs(2 * (progress * legs.size() - leg) - 1);
        group.setPosition(rest + legs[leg] * (amplitude * reach));
    };
    shakes_.push_back({group, engine_.timers().animate(group, ms, std::move(move))});
}

Timer Special::shine(Node& node, double firstScale, double secondScale, const ShineOptions& options) {
    const double half = options.period / 2;
    const double lowAlpha = options.once ? 0 : options.lowAlpha;
    // The second tween waits for the first, so a cycle fills the period exactly: with 2000 ms it
    // grows until 1000 and fades until 2000, when the next one starts.
    const auto pulse = [=, &node, &timers = engine_.timers()] {
        timers.tween(node, {.time = half, .xScale = firstScale, .yScale = firstScale, .alpha = 1});
        timers.tween(node,
                     {.time = half, .delay = half, .xScale = secondScale, .yScale = secondScale, .alpha = lowAlpha});
    };
    if (options.once) {
        pulse();
        return {};
    }
    return nowAndEvery(node, options.period, pulse);
}

// With a period of 900 ms the beats start at 300 and 600 and last 100 each; the second scale then
// holds until the next cycle's first beat.
Timer Special::shake(Node& node, Vec2 firstScale, Vec2 secondScale, double period) {
    constexpr double beatMs = 100;
    return nowAndEvery(node, period, [=, &node, &timers = engine_.timers()] {
        timers.tween(node, {.time = beatMs, .delay = period / 3, .xScale = firstScale.x, .yScale = firstScale.y});
        timers.tween(node, {.time = beatMs, .delay = period * 2 / 3, .xScale = secondScale.x, .yScale = secondScale.y});
    });
}

Timer Special::rotate(Node& node, double degrees, double period) {
    // The period divides, so it must not be 0. Negative degrees turn the other way.
    const double step = degrees * Engine::frameMs / period;
    return engine_.timers().every(node, Engine::frameMs, [&node, step] { node.rotation += step; });
}

Timer Special::nowAndEvery(Node& node, double period, const Scheduler::Action& action) {
    action();
    return engine_.timers().every(node, period, action);
}

void Special::coins(Label& label, double from, double to, double interval, std::function<void()> onEnd) {
    constexpr double mostSteps = 30;
    label.count_.cancel();
    const double change = to - from;
    if (change == 0) {
        callIfSet(onEnd);
        return;
    }
    // A change of 100 gives 30 steps of 3 and a leftover of 10, added at the end; -7 gives seven
    // steps of -1. A change of 0.5 still gets one step, of 0, and arrives wholly as the leftover.
    const double steps = std::clamp(std::floor(std::abs(change)), 1.0, mostSteps);
    const double step = std::trunc(change / steps);
    // Each step adds to what the label shows at that moment; `from` is only the start for a label
    // without a number.
    const auto add = [&label, from](double amount) { label.setText(label.number().value_or(from) + amount); };
    label.count_ = engine_.timers().every(
        label, interval, [add, step] { add(step); }, static_cast<int>(steps),
        [add, leftover = change - step * steps, onEnd = std::move(onEnd)] {
            add(leftover);
            callIfSet(onEnd);
        });
}

void Special::changeBodyRotation(Body& body) {
    constexpr double bend = toRadians(15);
    const Vec2 velocity = body.velocity();
    // A vertical flight has no side to bend to, and a body at rest would divide 0 by 0.
    if (velocity.x == 0) {
        return;
    }
    const double slope = std::atan(velocity.y / velocity.x);
    const double bent = slope >= 0 ? slope - bend : slope + bend;
    // The arctangent covers only rightward directions, so the sign of x restores a leftward
    // flight. A velocity of (-10, 10) has slope -45, is bent to -30, and still goes left at the
    // same speed.
    body.setVelocity(Vec2(std::cos(bent), std::sin(bent)) * std::copysign(velocity.length(), velocity.x));
}

void Special::clear() {
    engine_.timers().cancelAll();
}

} // namespace torvane::ui
