#pragma once

#include "screens/rewards/DrawKind.h"
#include "shell/OriginalScene.h"

namespace torvane {

class SceneLuckdraw;

/// Opens the chest on what a draw gave, and offers to draw again.
class SceneLuckdrawOverlay final : public OriginalOverlayNew {
public:
    SceneLuckdrawOverlay(App& app, DrawResult result)
        : OriginalOverlayNew(app, "Luckdraw_overlay"), result_(std::move(result)) {}

private:
    void createUI() override;
    void didShow() override;
    void destroyUI() override;
    void addChest();
    void hideWitch(bool isHidden);
    void reveal(bool isShown);
    void showItems();
    void drawAgain();
    void watchVideo();

    DrawResult result_;
    Handle<SceneLuckdraw> screen_;
    bool hidesWitch_ = false;
};

} // namespace torvane
