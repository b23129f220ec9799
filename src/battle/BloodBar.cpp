#include "battle/BloodBar.h"

#include <fmt/format.h>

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

} // namespace torvane::battle
