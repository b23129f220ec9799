#pragma once

#include <map>

#include "screens/battle/CostButton.h"
#include "screens/battle/SupplyBar.h"

namespace torvane {

namespace battle {
class Battle;
}
namespace catalog {
struct CastleRecord;
}

/// The magic, and the buttons that spend it on the main hero's skills.
class SkillPanel {
public:
    /// The battle must have its main hero.
    SkillPanel(battle::Battle& battle, Group& bottomUI, const catalog::CastleRecord& castle);

    SupplyBar magic;

    /// The unlocked skills, by their numbers from 1.
    const std::map<int, CostButton*>& buttons() const { return buttons_; }
    /// Fades the buttons out while the hero lies dead.
    void update();

private:
    bool press(int number);

    battle::Battle& battle_;
    Group& row_;
    std::map<int, CostButton*> buttons_;
    bool isFadedOut_ = false;
};

} // namespace torvane
