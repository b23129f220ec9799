#pragma once

#include <optional>

#include "screens/battle/FoodPanel.h"
#include "screens/battle/ProgressStrip.h"
#include "screens/battle/SkillPanel.h"

namespace torvane {

class BattleCamera;

namespace catalog {
struct LevelRecord;
}

/// All that lies over the battlefield, in screen coordinates: the layout `gameUI` and the parts that are built into it.
class BattleHud final : public Group {
public:
    BattleHud(Engine& engine, ui::Context& ui, const BattleCamera& camera);

    ProgressStrip strip;
    /// A battle may lack either; nothing of the kind drops then.
    std::optional<FoodPanel> foodPanel;
    std::optional<SkillPanel> skillPanel;

    Node& pauseBtn() const { return get("pauseBtn"); }
    Group& autoHeroBtn() const { return get<Group>("autoHeroBtn"); }

    /// The arrows, `inset` points from the screen's sides, that tell where the battlefield goes on.
    void createArrows(double inset);
    /// Starts the clocks of a hold-out or a tower push. Other modes have none.
    void createModeTimers(battle::Battle& battle, const catalog::LevelRecord& level);
    /// Shows one clock in place of the progress strip.
    void showClock(int seconds, std::function<void()> onEnd);
    void showAutoRun(bool isOn);

    /// The progress strip and the castle's health.
    void showHeroUI(bool isShown);
    /// The bar along the bottom comes with either part, and goes with the skills.
    void showFoodUI(bool isShown);
    void showSkillUI(bool isShown);
    void hideControlUI();
    void hideALLUI();

    void update();

    /// On the screen, each part that is shown now.
    std::vector<Box> shownBoxes() const;

private:
    void createDefendTimers(battle::Battle& battle, int defendTime);

    ui::Context& ui_;
    const BattleCamera& camera_;
    Handle<Node> arrowleft_;
    Handle<Node> arrowright_;
};

} // namespace torvane
