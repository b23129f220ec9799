/*
 * Timers and tweens share one list in the order of their creation, each behind a shared pointer to
 * which callers hold only a weak one. Once a frame advance() takes the time off the running tasks
 * of earlier frames, moves the tweens, fires the timers that are due and then sweeps out what is
 * over or has lost its owner. Cancelling only sets a flag, so a callback may cancel, pause or
 * create tasks while the list is being walked.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <array>
#include <queue>

#include "engine/Node.h"

namespace torvane {

namespace {

/// A frame is not a whole number of milliseconds; three of them must still make 100.
constexpr double tolerance = 1e-6;

/// Keeps a timer of 0 ms from firing without end within one frame.
constexpr double shortestInterval = 1;

} // namespace

/// A tween when it has `apply`, otherwise a timer.
struct ScheduledTask {
    Watch owner;
    // Set for tweens alone, so that cancelTweens() can match them by address and leaves timers be.
    const Owner* ownerAddress = nullptr;
    double remaining = 0; ///< Until the timer fires or the tween ends.
    double length = 0;    ///< The timer's interval, or the tween's time without its delay.
    int count = 1;
    Scheduler::Action action;
    std::function<void(double)> apply;
    Easing easing = Easing::Linear;
    Scheduler::Action onEnd;
    uint64_t madeInFrame = 0;
    bool isPaused = false;
    bool isOver = false;

    bool isActive() const { return !isOver && owner.alive(); }
    bool isRunning() const { return isActive() && !isPaused; }
    bool isDue() const { return isRunning() && remaining <= tolerance; }

    void end() {
        if (onEnd && owner.alive()) {
            onEnd();
        }
    }

    // Count, flag and next deadline are settled before the action runs. Adding the interval to the
    // remainder keeps the overshoot: a 100 ms timer that a long frame leaves at -150 fires twice,
    // going through -50 to 50.
    void fire() {
        const bool isLast = count > 0 && --count == 0;
        isOver = isLast;
        remaining += length;
        if (action) {
            action();
        }
        if (isLast) {
            end();
        }
    }

    // A delay makes `remaining` start above `length`, and nothing is applied until it has dropped
    // below. For 500 ms after a delay of 200 it starts at 700, and at 400 the progress is 1 - 400
    // / 500 = 0.2, before easing.
    void move() {
        if (isDue()) {
            apply(1);
            // If the last apply() cancelled the tween, onEnd is not called.
            if (!std::exchange(isOver, true)) {
                end();
            }
        } else if (remaining < length - tolerance) {
            apply(ease(easing, 1 - remaining / length));
        }
    }
};

void Timer::cancel() {
    if (const auto task = task_.lock()) {
        task->isOver = true;
    }
}

void Timer::pause() {
    if (const auto task = task_.lock()) {
        task->isPaused = true;
    }
}

void Timer::resume() {
    if (const auto task = task_.lock()) {
        task->isPaused = false;
    }
}

bool Timer::isActive() const {
    const auto task = task_.lock();
    return task && task->isActive();
}

Timer Scheduler::schedule(ScheduledTask task) {
    task.madeInFrame = frame_;
    return Timer(tasks_.emplace_back(std::make_shared<ScheduledTask>(std::move(task))));
}

Timer Scheduler::after(const Owner& owner, double ms, Action action) {
    return every(owner, ms, std::move(action), 1);
}

// The first run waits for `ms` as given; the shortest interval only spaces the repeats.
Timer Scheduler::every(const Owner& owner, double ms, Action action, int count, Action onEnd) {
    return schedule({.owner = owner.watch(),
                     .remaining = ms,
                     .length = std::max(ms, shortestInterval),
                     .count = count,
                     .action = std::move(action),
                     .onEnd = std::move(onEnd)});
}

Timer Scheduler::tween(Node& node, Tween tween) {
    static constexpr std::array properties{&Node::x,      &Node::y,        &Node::xScale,
                                           &Node::yScale, &Node::rotation, &Node::alpha};
    const std::array targets{tween.x, tween.y, tween.xScale, tween.yScale, tween.rotation, tween.alpha};
    std::array<std::optional<double>, properties.size()> starts;
    const auto apply = [&node, targets, starts](double progress) mutable {
        for (size_t index = 0; index < properties.size(); ++index) {
            if (targets[index]) {
                double& value = node.*properties[index];
                // Reads the node at the first step and keeps that value, or each step would start
                // from where the last one ended.
                starts[index] = starts[index].value_or(value);
                value = std::lerp(*starts[index], *targets[index], progress);
            }
        }
    };
    const Timer timer = animate(node, tween.time, apply, tween.easing, std::move(tween.onComplete));
    // The task just appended is the last one. `length` must stay the time of the motion alone.
    tasks_.back()->remaining += tween.delay;
    return timer;
}

Timer Scheduler::animate(const Owner& owner, double ms, std::function<void(double)> apply, Easing easing,
                         Action onComplete) {
    return schedule({.owner = owner.watch(),
                     .ownerAddress = &owner,
                     .remaining = ms,
                     .length = ms,
                     .apply = std::move(apply),
                     .easing = easing,
                     .onEnd = std::move(onComplete)});
}

void Scheduler::cancelTweens(const Owner& owner) {
    for (const auto& task : tasks_) {
        task->isOver |= task->ownerAddress == &owner;
    }
}

void Scheduler::pauseAll() {
    for (const auto& task : tasks_) {
        task->isPaused = true;
    }
}

void Scheduler::resumeAll() {
    for (const auto& task : tasks_) {
        task->isPaused = false;
    }
}

void Scheduler::cancelAll() {
    for (const auto& task : tasks_) {
        task->isOver = true;
    }
}

void Scheduler::advance(double ms) {
    // Callbacks only append, so the tasks of earlier frames keep their places until the sweep.
    size_t count = 0;
    // All clocks move before any callback runs. The loop may stop at the first task made in this
    // frame, as those behind it are no older.
    for (; count < tasks_.size() && tasks_[count]->madeInFrame < frame_; ++count) {
        if (tasks_[count]->isRunning()) {
            tasks_[count]->remaining -= ms;
        }
    }
    for (size_t index = 0; index < count; ++index) {
        if (ScheduledTask& task = *tasks_[index]; task.apply && task.isRunning()) {
            task.move();
        }
    }
    fireTimers(count);
    std::erase_if(tasks_, [](const auto& task) { return !task->isActive(); });
}

void Scheduler::fireTimers(size_t count) {
    using Deadline = std::pair<long long, size_t>;
    // The smallest remainder is the earliest deadline: -12 comes before -3. Rounding to
    // thousandths of a millisecond lets equal deadlines tie despite inexact sums, and then the
    // lower index, the older timer, goes first.
    std::priority_queue<Deadline, std::vector<Deadline>, std::greater<>> due;
    const auto enqueue = [&](size_t index) {
        if (const ScheduledTask& task = *tasks_[index]; !task.apply && task.isDue()) {
            due.emplace(std::llround(task.remaining * 1000), index);
        }
    };
    for (size_t index = 0; index < count; ++index) {
        enqueue(index);
    }
    while (!due.empty()) {
        const size_t index = due.top().second;
        due.pop();
        // An earlier callback may have cancelled or paused this timer or ended its owner. One that
        // is still due after firing queues again and takes its turn among the others.
        if (tasks_[index]->isDue()) {
            tasks_[index]->fire();
            enqueue(index);
        }
    }
}

} // namespace torvane
