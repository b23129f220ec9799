/*
 * Builds a veil and a nine-frame spinner once, hidden, and then switches their visibility.
 */
#include "shell/LoadingIndicator.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Shapes.h"

namespace torvane {

namespace {

constexpr int spinnerFrames = 9;
constexpr double spinnerCycleMs = 2400;
constexpr double veilOpacity = 0.4;

} // namespace

LoadingIndicator::LoadingIndicator(Engine& engine) : Group(engine) {
    name = "loading";
    isVisible = false;
    setPosition(engine.centre());
    swallowTouches();
    add<Rect>(engine.size(), Color::black(veilOpacity));

    const Atlas& atlas = engine.resources().atlas("Scenes/UI_images/loading");
    std::vector<Frame> frames;
    for (int number = 1; number <= spinnerFrames; ++number) {
        frames.push_back(atlas.frame(fmt::format("e_{}", number)));
    }
    add<Sprite>(std::move(frames), spinnerCycleMs);
}

void LoadingIndicator::show(double timeoutMs) {
    // The old time-out must go first: with 15 s each, a second show() after 10 s ends at 25 s, not
    // at 15 s.
    timeout_.cancel();
    timeout_ = engine().plainTimers().after(*this, timeoutMs, [this] { hide(); });
    // Whatever joined the same parent since the last show would otherwise lie on top.
    toFront();
    isVisible = true;
}

void LoadingIndicator::hide() {
    timeout_.cancel();
    isVisible = false;
}

} // namespace torvane
