#include "battle/BloodBar.h"

#include <fmt/format.h>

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
    const double down = top_ - contentBounds().top;
    if (down > 0) {
        const Group& holder = *parent();
        setPosition(holder.contentToLocal(holder.localToContent(placed_) + Vec2(0, down)));
    }
}

} // namespace torvane::battle
