/*
 * A screen-sized view that scrolls a picture sideways only.
 */
#include "shell/Panorama.h"

#include <algorithm>

#include "engine/Engine.h"

namespace torvane {

Panorama::Panorama(Engine& engine, Vec2 pictureSize)
    : ScrollView(engine, {.size = engine.size(), .horizontal = true, .vertical = false, .bounce = false}),
      picture_(content().addAt({0, (engine.size().y - pictureSize.y) / 2})) {
    name = "panorama";
    setPosition(engine.centre());
    setScrollWidth(pictureSize.x);
}

Vec2 Panorama::centredOn(double pictureX) const {
    // The content moves against the picture: on a 960 wide screen, x = 600 needs 480 - 600 = -120.
    // The clamp keeps the picture's ends from being pulled inside the screen.
    return {std::clamp(options().size.x / 2 - pictureX, limits().left, limits().right), 0};
}

} // namespace torvane
