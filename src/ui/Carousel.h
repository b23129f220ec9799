#pragma once

#include <functional>
#include <optional>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace torvane::ui {

struct CarouselOptions {
    int show = 1; ///< Pages in view at once.
    double tweenTime = 500;
    bool fullscreen = false; ///< A drag may begin anywhere on the screen, not only on a page.
    std::optional<Box> mask; ///< The part of the content area in which the pages show.
};

/// A row of pages across the content area that the player drags from one to the next. It stands at the content area's
/// origin, lets every touch pass on, and ignores the managed timers. Positions count from 0.
class Carousel final : public Group {
public:
    explicit Carousel(Engine& engine, const CarouselOptions& options = {});

    /// It follows touches only once it is active.
    bool isActive = false;

    /// Called when the pages have come to rest.
    std::function<void(int position)> onComplete;

    /// An empty page at the end of the row, with its origin at the centre of the screen while it is in view.
    Group& addPage();

    int current() const { return current_; }

    /// Slides on by so many pages, one every `delay` ms, as far as there are any.
    void next(int count = 1, double delay = 100);
    void prev(int count = 1, double delay = 100);

    /// Jumps there.
    void now(int position);

private:
    struct Drag {
        double startX;
        double lastX;
        double pageWidth;
    };

    int pageCount() const { return static_cast<int>(strip_.numChildren()); }
    double spacing() const;
    void followTouch(const Touch& touch);
    void endDrag(double distance, double threshold);
    void stepRepeatedly(int direction, int count, double delay);
    void step(int pages);

    CarouselOptions options_;
    Group& strip_;
    int current_ = 0;
    std::optional<Drag> drag_;
    Timer settling_;
};

} // namespace torvane::ui
