/*
 * Shows one banner at a time on a repeating timer and hides the others.
 */
#include "services/BannersQueue.h"

#include <algorithm>

namespace torvane {

BannersQueue::BannersQueue(Scheduler& plainTimers, const std::vector<Banner*>& banners, int intervalSeconds)
    : timer_(plainTimers.every(*this, std::max(intervalSeconds, 1) * 1000.0, [this] { turn(); })) {
    // Chosen once, so a banner initialised later does not join.
    std::ranges::copy_if(banners, std::back_inserter(banners_), &Banner::isInited);
    timer_.pause();
}

void BannersQueue::slideshow(bool isRunning) {
    if (std::exchange(isRunning_, isRunning) == isRunning) {
        return;
    }
    if (!isRunning) {
        std::ranges::for_each(banners_, &Banner::hide);
        timer_.pause();
        return;
    }
    // Only the first start shows a banner at once; after a stop, the next one waits for the timer.
    if (turns_ == 0) {
        turn();
    }
    timer_.resume();
}

void BannersQueue::turn() {
    for (size_t index = 0; index < banners_.size(); ++index) {
        // With three banners and turns_ at 4, index 1 is shown. An empty list skips the loop, so
        // there is no division by zero.
        index == turns_ % banners_.size() ? banners_[index]->show() : banners_[index]->hide();
    }
    ++turns_;
}

} // namespace torvane
