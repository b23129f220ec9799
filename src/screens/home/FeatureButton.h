#pragma once

#include <string_view>

#include "engine/Node.h"
#include "engine/Shapes.h"
#include "shell/Action.h"

namespace torvane {

namespace ui {
class SkeletonObject;
}
class App;

/// The atlas of every skeleton of the main menu.
inline constexpr const char* menuAtlas = "spine/menu/menu";

/// A building of the main menu's panorama that opens a mode of the game. It springs up when it is made, and takes taps
/// once it stands.
class FeatureButton final : public Group {
public:
    FeatureButton(Engine& engine, App& app, std::string key, std::string_view skeleton, std::string_view captionKey);

    Action onPress;

    /// The part that takes the taps, named by the button's key.
    Node& hitArea() const { return *hitArea_; }

    /// Brings the top edge of the part that takes the taps down by `by`.
    void lowerHitTop(double by);

    /// Plays the press, at whose end it idles again and `then` runs.
    void click(Action then);

    void setBadge(bool isShown);

    /// Moves the caption left by as much as it reaches past `right`, in the coordinates of the button's parent.
    void keepCaptionLeftOf(double right);

    /// Clears the caption and the badge as they near `fixed`, a box on the screen of controls that stand in front of
    /// the panorama, so that no writing passes under theirs.
    void fadeBeside(const Box& fixed);

private:
    void finishAnimation();

    App& app_;
    ui::SkeletonObject& building_;
    Rect* hitArea_ = nullptr;
    Action onClicked_;
    double writingAlpha_ = 1;
};

} // namespace torvane
