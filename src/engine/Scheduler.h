#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Easing.h"
#include "engine/Owner.h"

namespace torvane {

class Node;
struct ScheduledTask;

/// A timer or a tween under way. Dropping this handle does not stop it; every operation is harmless once it is over.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<ScheduledTask> task) : task_(std::move(task)) {}

    void cancel();
    void pause();
    void resume();

    /// Neither finished nor cancelled. False inside its last callback.
    bool isActive() const;

private:
    std::weak_ptr<ScheduledTask> task_;
};

/// Where a node is to go. The start values are read when the delay is over.
struct Tween {
    double time = 500;
    double delay = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
};

/// Timers and tweens, in milliseconds of game time. Each is dropped with its owner. Nothing fires in the frame that
/// made it; what falls due in one frame fires by deadline, then in the order of creation.
class Scheduler {
public:
    using Action = std::function<void()>;

    /// `frame` is the engine's frame counter.
    explicit Scheduler(const uint64_t& frame) : frame_(frame) {}

    Timer after(const Owner& owner, double ms, Action action);

    /// Runs `count` times, 0 meaning without end, then `onEnd`. It keeps its remainder and catches up within a frame.
    Timer every(const Owner& owner, double ms, Action action, int count = 0, Action onEnd = {});

    Timer tween(Node& node, Tween tween);

    /// A tween of anything: `apply` gets the eased progress each frame, and exactly 1 at the end.
    Timer animate(const Owner& owner, double ms, std::function<void(double)> apply, Easing easing = Easing::Linear,
                  Action onComplete = {});

    /// Cancels the tweens and animations of one owner.
    void cancelTweens(const Owner& owner);

    /// These reach what exists now: a timer made during a pause runs.
    void pauseAll();
    void resumeAll();
    void cancelAll();

    /// Lets time pass. The engine calls it once a frame.
    void advance(double ms);

private:
    Timer schedule(ScheduledTask task);
    void fireTimers(size_t count);

    std::vector<std::shared_ptr<ScheduledTask>> tasks_;
    const uint64_t& frame_;
};

} // namespace torvane
