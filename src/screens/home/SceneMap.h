#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/HomeParams.h"

namespace torvane {

class Landscape;
class Panorama;

/// One chapter of the campaign, normal or elite: its levels to choose from and its treasures to open.
class SceneMap final : public OriginalScene {
public:
    SceneMap(App& app, MapParams params) : OriginalScene(app, "MapUI"), params_(params) {}

private:
    void createUI() override;
    /// The tutorial waits until the map has come to rest.
    void didShow() override {}
    void destroyUI() override;

    void draw(bool isElite);
    void switchMode(bool isElite);
    void scrollToNextLevel();
    void endScroll();
    void chooseLevel(int level);
    /// A point of the map names its level in text, the parameters in a number.
    void showLevel(int level, bool isLevelText);
    void openTreasure(int level, bool isPurse);

    MapParams params_;
    bool isElite_ = false;
    Handle<Panorama> panorama_;
    Handle<Landscape> landscape_;
    /// Lies over the screen while the map scrolls by itself.
    Handle<Node> catcher_;
    bool takesLevelTaps_ = true;
};

} // namespace torvane
