#pragma once

#include <string_view>

#include "base/Random.h"
#include "engine/Node.h"

namespace torvane {

class App;
class BottomMenu;
class Image;

/// The one piece of interface that stays across scenes: the back button, the player's action points, diamonds and
/// coins, which follow the general record by themselves, and the bottom menu.
class TopBar final : public Group {
public:
    TopBar(Engine& engine, App& app);

    /// Draws the menu's badges from the counters of Tips and the tasks that can be claimed.
    void setRedTips();
    void hideBottom();
    void showBottom();

    /// Clear at once, and fading in.
    void initAlpha() { alpha = 0; }
    void showAlphaTrans();

    void setMaxAction(int maxAP);

    /// Takes the labels from the current language.
    void reset();

private:
    friend class SceneWrapper;

    /// Shows the bar for a scene that is being entered.
    void enter(std::string_view scene);
    void show(std::string_view scene);
    void hide();
    void resetBtns();
    void hideBtn_back();
    void showBtn_back(std::string_view scene);

    void refresh();
    bool startCount(std::string_view labelPath, int amount, bool& isCounting);
    void glintNowAndThen(Image& icon, int frames);
    void goBack();
    void offerCoins();
    void offerActions();

    App& app_;
    BottomMenu& menu_;
    Random random_;
    bool isCountingCoins_ = false;
    bool isCountingDiamonds_ = false;
};

} // namespace torvane
