#include "app/DisplayConfig.h"

#include <algorithm>

namespace torvane {

namespace {

constexpr Vec2 tabletContent{1024, 768};
constexpr Vec2 wideContent{1136, 640};
constexpr Vec2 classicContent{960, 640};

/// The short side over the long one, up to which a screen counts as wide.
constexpr double wideAspect = 0.6106870229007634;

} // namespace

DisplayConfig displayConfigFor(std::string_view model, Vec2 pixels) {
    const auto [shortSide, longSide] = std::minmax(pixels.x, pixels.y);
    const ImageVariant half{"@0.5x", 0.5};
    const ImageVariant twice{"@2x", 2};

    if (model == "iPad" || model == "iPad Simulator") {
        return {tabletContent, {twice}};
    }
    if (model == "iPhone" || model == "iPod touch" || model == "iPhone Simulator") {
        return longSide > classicContent.x ? DisplayConfig{wideContent, {}} : DisplayConfig{classicContent, {half}};
    }
    return {shortSide / longSide <= wideAspect ? wideContent : classicContent, {half, twice}};
}

} // namespace torvane
