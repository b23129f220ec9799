/*
 * Lays pages side by side on a strip and moves the strip to bring one into view. A drag shifts it
 * directly, then endDrag() turns the distance into a number of pages and step() slides to the
 * resulting position. next() and prev() reach the same step() through a repeating timer, whereas
 * now() jumps without a slide. `current_` changes as a slide starts, so it already names the
 * target while the pages move.
 */
#include "ui/Carousel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "ui/Toolkit.h"

namespace torvane::ui {

namespace {

/// A drag this long turns the page without waiting for the release.
constexpr double turningDistance = 100;

/// On release, a drag of more than this share of the page turns it.
constexpr double turningShare = 0.2;

} // namespace

// The outer group holds the mask and the inner one is the strip, so the mask stays still while the
// pages move under it.
Carousel::Carousel(Engine& engine, const CarouselOptions& options)
    : Group(engine), options_(options), strip_(add().add()) {
    strip_.parent()->clip = options.mask;
    if (options.fullscreen) {
        addScreenCover(*this);
    }
    onTouch = [this](const Touch& touch) {
        if (isActive && pageCount() > 0) {
            followTouch(touch);
        }
        return false;
    };
}

double Carousel::spacing() const {
    return engine().width() / options_.show;
}

Group& Carousel::addPage() {
    return strip_.addAt(engine().centre() + Vec2(pageCount() * spacing(), 0));
}

void Carousel::next(int count, double delay) {
    // On the last page the count is 0, and with no pages it is -1; stepRepeatedly() then starts no
    // timer.
    stepRepeatedly(1, std::min(count, pageCount() - 1 - current_), delay);
}

void Carousel::prev(int count, double delay) {
    stepRepeatedly(-1, std::min(count, current_), delay);
}

void Carousel::now(int position) {
    settling_.cancel();
    current_ = std::clamp(position, 0, std::max(0, pageCount() - 1));
    strip_.x = -current_ * spacing();
    callIfSet(onComplete, current_);
}

void Carousel::followTouch(const Touch& touch) {
    const double fingerX = touch.position.x;
    if (touch.phase == TouchPhase::Began) {
        // The page looked up here must exist, which the page count check in `onTouch` ensures.
        drag_ = Drag{fingerX, fingerX, strip_.childAt(current_).contentBounds().width()};
    } else if (drag_ && touch.isOver()) {
        endDrag(fingerX - drag_->startX, drag_->pageWidth * turningShare);
    } else if (drag_) {
        settling_.cancel();
        strip_.x += fingerX - std::exchange(drag_->lastX, fingerX);
        if (const double distance = fingerX - drag_->startX; std::abs(distance) >= turningDistance) {
            // The threshold of 0 makes the page turn at once. The drag is over after that, so
            // further moves do nothing until a new touch begins.
            endDrag(distance, 0);
        } else if (std::abs(distance) > Input::tapSlop) {
            takeFocus(touch); // A release over a button or outside the window would leave the pages askew.
        }
    }
}

void Carousel::endDrag(double distance, double threshold) {
    // With three pages shown at a spacing of 300 and a page 240 wide, a page takes 260 of drag. A
    // single jump of 530 turns two pages, and 120 still turns one.
    const double distancePerPage = std::max(turningDistance, spacing() - drag_->pageWidth / (2 * options_.show));
    const int pages = std::max(1, static_cast<int>(std::abs(distance) / distancePerPage));
    drag_.reset();
    releaseFocus();
    if (std::abs(distance) <= threshold) {
        // Slides the strip back to the page it was dragged from.
        step(0);
    } else {
        step(distance < 0 ? pages : -pages);
    }
}

void Carousel::stepRepeatedly(int direction, int count, double delay) {
    if (count > 0) {
        engine().plainTimers().every(
            *this, delay, [this, direction] { step(direction); }, count);
    }
}

void Carousel::step(int pages) {
    // With 5 pages and 3 in view the last position is 2, so the row stops with its final page in
    // view.
    current_ = std::clamp(current_ + pages, 0, std::max(0, pageCount() - options_.show));
    settling_.cancel();
    settling_ = engine().plainTimers().tween(strip_, {.time = options_.tweenTime,
                                                      .x = -current_ * spacing(),
                                                      .onComplete = [this] { callIfSet(onComplete, current_); }});
}

} // namespace torvane::ui
