#pragma once

#include <functional>
#include <vector>

#include "screens/battle/CostButton.h"
#include "screens/battle/SupplyBar.h"
#include "shell/params/BattleParams.h"

namespace torvane {

namespace battle {
class Battle;
}
namespace catalog {
struct CastleRecord;
}
namespace ui {
class ProgressCircle;
}

/// The food, and the buttons that spend it on the soldiers of the team.
class FoodPanel {
public:
    struct Slot {
        SoldierPair soldier;
        CostButton& button;
        ui::ProgressCircle& showCd;
        bool isCD = false;
    };
    using Send = std::function<void(const SoldierPair&)>;

    FoodPanel(battle::Battle& battle, Group& bottomUI, const catalog::CastleRecord& castle,
              const std::vector<SoldierPair>& team, Send send);

    SupplyBar food;

    /// From left to right.
    const std::vector<Slot>& slots() const { return slots_; }

private:
    void addSlot(Group& row, const SoldierPair& soldier);
    bool press(Slot& slot);
    void changeEffect();

    battle::Battle& battle_;
    Send send_;
    std::vector<Slot> slots_;
};

} // namespace torvane
