#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace torvane::ui {

class Label;

struct ShineOptions {
    bool once = false; ///< A single flash that ends invisible, in place of pulses without end.
    double period = 2000;
    double lowAlpha = 0.3;
};

/// The small tween effects. They run on the managed timers, so a pause holds them and clear() ends them. Those without
/// end return the timer that repeats them; each also ends with its node.
class Special {
public:
    explicit Special(Engine& engine) : engine_(engine) {}

    /// Four legs out and back, 40 ms in all for each point of amplitude. Ignored while the node is shaking.
    void screenShake(Node& group, double amplitude = 10);

    /// The same, up and down only.
    void screenShake2(Node& group, double amplitude = 10);

    /// Grows to the first scale at full opacity, then goes to the second while it fades.
    Timer shine(Node& node, double firstScale, double secondScale, const ShineOptions& options = {});

    /// A heartbeat between two scales.
    Timer shake(Node& node, Vec2 firstScale, Vec2 secondScale, double period);

    /// Turns by the angle in each period.
    Timer rotate(Node& node, double degrees, double period);

    /// Adds `to - from` to the label's number in at most 30 steps, ending any count that it was running.
    void coins(Label& label, double from, double to, double interval = 10, std::function<void()> onEnd = {});

    /// Turns a body's flight 15 degrees towards the horizontal, at the same speed.
    static void changeBodyRotation(Body& body);

    /// Cancels every managed timer and tween.
    void clear();

private:
    struct Shake {
        Handle<Node> node;
        Timer timer;
    };

    void shakeAlong(Node& group, double amplitude, std::vector<Vec2> legs);
    Timer nowAndEvery(Node& node, double period, const Scheduler::Action& action);

    Engine& engine_;
    std::vector<Shake> shakes_;
};

} // namespace torvane::ui
