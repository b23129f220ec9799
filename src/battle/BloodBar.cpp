#include "battle/BloodBar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "ui/ProgressBar.h"

namespace torvane::battle {

namespace {

std::string fileOf(std::string_view name) {
    return fmt::format("images/mask/{}.png", name);
}

} // namespace

BloodBar::BloodBar(Engine& engine, BarStyle style, double total)
    : Group(engine), bar_(add<ui::ProgressBar>(fileOf(style.background), fileOf(style.fill), total, total)) {
    isVisible = false;
}

void BloodBar::set(double hp) {
    bar_.set(hp);
}

void BloodBar::keepBelow(double top) {
    placed_ = position();
    top_ = top;
    // After the units and the camera have moved in the frame, so that it is placed where it will be drawn.
    engine().onFrame.connect(*this, [this] { settle(); });
}

void BloodBar::settle() {
    if (!isVisible || !parent()) {
        return;
    }
    setPosition(placed_);
    const Box box = contentBounds();
    const double down = std::max(0.0, top_ - box.top);
    // Inside the canvas's sides, but never so far that it leaves the point where it belongs: a unit coming in or going
    // out takes its bar along.
    const double across =
        std::clamp(std::clamp(0.0, -box.left, engine().width() - box.right), -box.width() / 2, box.width() / 2);
    if (down > 0 || across != 0) {
        const Group& holder = *parent();
        setPosition(holder.contentToLocal(holder.localToContent(placed_) + Vec2(across, down)));
    }
}

} // namespace torvane::battle
