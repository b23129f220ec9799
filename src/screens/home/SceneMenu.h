#pragma once

#include <array>
#include <map>

#include "shell/OriginalScene.h"

namespace torvane {

class FeatureButton;
class Panorama;
struct MenuFeature;

/// The home of the game: a panorama whose buildings open its modes, the side buttons, the player's head and the news.
class SceneMenu final : public OriginalScene {
public:
    explicit SceneMenu(App& app) : OriginalScene(app, "MenuUI") {}

    void refreshScene() override;

private:
    void createBackground() override;
    void createUI() override;
    void didShow() override;
    void destroyUI() override;

    void followScroll();
    void wireSideButtons();
    void showSideButtons();
    void enter();
    void addFeature(const MenuFeature& feature);
    void press(const MenuFeature& feature);
    void fillHead();
    void guide();
    void refreshRedDots();
    void drawBadges();
    bool isUnlocked(std::string_view key) const;

    Panorama* panorama_ = nullptr;
    /// From far to near.
    std::array<Group*, 3> layers_{};
    std::map<std::string_view, FeatureButton*> features_;
    /// The side buttons on the left, on the screen; the captions clear before they reach it.
    Box leftColumn_;
    Handle<Node> storyHook_;
    /// A building's press is running, and the others wait.
    bool isClicked_ = false;
};

} // namespace torvane
