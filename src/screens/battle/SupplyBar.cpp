/*
 * Keeps one counter and repeats it on a progress bar and a label. The timer's growth and the
 * spending by others both go through change, which sets the value, then the bar and the figure,
 * and tells the listeners last.
 */
#include "screens/battle/SupplyBar.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "ui/Context.h"
#include "ui/ProgressBar.h"

namespace torvane {

namespace {

constexpr double flashScale = 1.1;
constexpr double flashMs = 1000;

} // namespace

// value_ and bar_ are computed from options_, so they must stay declared after it in the class.
SupplyBar::SupplyBar(ui::Context& ui, Group& panel, Options options)
    : ui_(ui),
      panel_(panel),
      options_(std::move(options)),
      value_(std::min(options_.start, options_.cap)),
      bar_(panel.add<ui::ProgressBar>(fmt::format("Scenes/UI_images/mask/{}bg.png", options_.picture),
                                      fmt::format("Scenes/UI_images/mask/{}.png", options_.picture), options_.cap,
                                      value_)) {
    bar_.xScale = options_.fillsFromRight ? -1 : 1;
    bar_.toBack();
    showFigure();
    ui.engine.timers().every(panel, options_.periodMs, [this] { change(1); });
}

void SupplyBar::change(int amount) {
    // Only the upper end is held: with a cap of 10, 9 and 3 more give 10. Whoever spends must
    // compare the cost with the value first.
    value_ = std::min(value_ + amount, options_.cap);
    bar_.set(value_, 1);
    showFigure();
    onChange.emit();
}

void SupplyBar::flashIcon() {
    ui_.special.shine(panel_.get(options_.supply + "Iconshine"), flashScale, 1, {.once = true, .period = flashMs});
}

void SupplyBar::showFigure() {
    panel_.get<ui::Label>(options_.supply + "Num").setText(fmt::format("{} / {}", value_, options_.cap));
}

} // namespace torvane
