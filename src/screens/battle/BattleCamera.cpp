/*
 * Builds the scenery of a battlefield in camera layers and steers the view by a focus point.
 * Callers place that point or give it a speed, and the camera follows it; `confineFocus` stops it
 * where the view would pass an end of the field.
 */
#include "screens/battle/BattleCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "ui/Context.h"

namespace torvane {

namespace {

void addPiece(ui::Context& ui, Group& layer, const std::string& atlas, const catalog::SceneryEntry& entry) {
    // An entry with a `json` is a looping animation; without one it is a still frame from the
    // atlas.
    if (!entry.json.empty()) {
        ui.spineEditor.createEffect(layer, {entry.json, atlas}, entry.animation, {entry.x, entry.y}, {.loop = true});
        return;
    }
    auto& image = layer.addAt<Image>({entry.x, entry.y}, ui.atlas(atlas), entry.frame);
    // A stretched width overrides the scale sideways only: 300 for an image 150 wide gives 2,
    // while the height keeps `entry.scale`.
    const double xScale = entry.stretchedWidth > 0 ? entry.stretchedWidth / image.width() : entry.scale;
    // A negative scale flips the image about its anchor. With the anchor on the right edge, the
    // flipped image still reaches rightwards from `entry.x`.
    image.anchorX = entry.mirrored ? 1 : 0;
    image.anchorY = 0;
    image.xScale = entry.mirrored ? -xScale : xScale;
    image.yScale = entry.scale;
}

} // namespace

BattleCamera::BattleCamera(Engine& engine, ui::Context& ui, const catalog::Battlefield& field)
    : Camera(engine),
      focusPoint(add()),
      leftCameraBound_(field.refreshPoint.leftCameraBound),
      rightCameraBound_(field.refreshPoint.rightCameraBound) {
    name = "camera";
    for (const catalog::SceneryLayer& scenery : field.background->layers) {
        Group& layer =
            newLayer(scenery.name == "static" ? std::string(collisionLayer) : scenery.name, {scenery.scroll - 1, 0});
        for (const catalog::SceneryEntry& entry : scenery.entries) {
            addPiece(ui, layer, field.background->imageInfo, entry);
        }
    }
    setClampingBounds(
        {.limit = {0, fieldHeight - engine.height()}, .size = {rightCameraBound_ - leftCameraBound_, fieldHeight}});
    switchOn(true);
    start();
}

void BattleCamera::setCameraFocus(Vec2 point, double lead) {
    focusPoint.setPosition(point);
    setFocus(focusPoint, {lead, 0});
    update();
}

void BattleCamera::confineFocus() {
    const double halfScreen = engine().width() / 2;
    // With bounds 0 and 3000 and a screen 1000 wide, the point stays within 500 and 2500. The
    // field must be at least as wide as the screen, since `std::clamp` needs its lower limit not
    // to exceed the upper.
    const double x = std::clamp(focusPoint.x, leftCameraBound_ + halfScreen, rightCameraBound_ - halfScreen);
    if (x != focusPoint.x) {
        focusPoint.x = x;
        panFocus(0);
    }
}

void BattleCamera::panFocus(double pointsPerSecond) {
    if (focusPoint.body) {
        focusPoint.body->setVelocity({pointsPerSecond, 0});
    }
}

bool BattleCamera::hasMoreToRight() const {
    // `-x` is the left edge of the view: with a right bound of 3000 and a screen 1000 wide, there
    // is more to see until it reaches 2000.
    return -x < rightCameraBound_ - engine().width();
}

} // namespace torvane
