#pragma once

#include "catalog/Battlefield.h"
#include "screens/battle/Camera.h"

namespace torvane {

namespace ui {
class Context;
}

/// The camera of one battlefield, with the scenery in its layers and the focus point that it follows.
class BattleCamera final : public Camera {
public:
    /// The layer of the ground, which also takes the battle.
    static constexpr std::string_view collisionLayer = "collision";
    static constexpr double fieldHeight = 768;

    BattleCamera(Engine& engine, ui::Context& ui, const catalog::Battlefield& field);

    /// An unseen node. Move it to move the camera.
    Node& focusPoint;
    /// A script or a boss's death has the focus point, which no longer follows the hero.
    bool isCameraMoving = false;

    /// Puts the focus point at a place, to be seen `lead` points left of the screen's centre.
    void setCameraFocus(Vec2 point, double lead);
    /// Keeps the focus point where the view can be centred on it, and stops it at either end.
    void confineFocus();
    /// Moves the focus point sideways at this speed, until it is stopped or reaches an end.
    void panFocus(double pointsPerSecond);

    double leftCameraBound() const { return leftCameraBound_; }
    double rightCameraBound() const { return rightCameraBound_; }
    bool hasMoreToLeft() const { return -x > leftCameraBound_; }
    bool hasMoreToRight() const;

private:
    double leftCameraBound_;
    double rightCameraBound_;
};

} // namespace torvane
