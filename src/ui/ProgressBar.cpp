/*
 * Stacks two images and animates the visible share of the front one towards the current value.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace torvane::ui {

ProgressBar::ProgressBar(Engine& engine, const Frame& bg, const Frame& fg, double total, double count)
    : Group(engine), total_(std::max(0.0, total)), tick_(std::clamp(count, 0.0, total_)), foreground_(add<Image>(fg)) {
    // The foreground was already added by the initialiser list, so the background has to be moved
    // behind it.
    add<Image>(bg).toBack();
    foreground_.shownShare = share();
    isVisible = total >= 0;
}

ProgressBar::ProgressBar(Engine& engine, std::string_view bgFile, std::string_view fgFile, double total, double count)
    : ProgressBar(engine, engine.resources().image(bgFile), engine.resources().image(fgFile), total, count) {}

void ProgressBar::set(double value, double ms) {
    tick_ = std::clamp(value, 0.0, total_);
    // An earlier change must end first, or both would write the share. From 0.25 to 150 of 200,
    // the halfway point shows 0.5.
    change_.cancel();
    change_ = engine().plainTimers().animate(
        *this, ms > 0 ? ms : defaultChangeMs,
        [this, from = foreground_.shownShare](double progress) {
            foreground_.shownShare = std::lerp(from, share(), progress);
        },
        Easing::Linear,
        [this] {
            // The value is clamped, so a flag above the total is not met: with a total of 50, the
            // default 100 never fires.
            if (tick_ == flag) {
                callIfSet(onComplete);
            }
        });
}

} // namespace torvane::ui
