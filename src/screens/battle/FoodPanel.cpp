/*
 * Ties the food supply to a row of soldier buttons. A change of food runs changeEffect(), which
 * lights the buttons that can be paid for and are not cooling down; a press takes the price, sends
 * the soldier and starts the dial, whose end frees the button again.
 */
#include "screens/battle/FoodPanel.h"

#include <fmt/format.h>

#include "battle/Battle.h"
#include "catalog/Catalog.h"
#include "engine/Resources.h"
#include "screens/battle/HeroControl.h"
#include "ui/ProgressCircle.h"

namespace torvane {

namespace {

constexpr int startFood = 30;
constexpr size_t mostButtons = 5;
constexpr double buttonStep = 98;
constexpr Vec2 dialOffset{34, -29};

ui::CirclePictures dialPictures(Resources& resources) {
    const auto picture = [&](std::string_view name) {
        return resources.image(fmt::format("Scenes/UI_images/mask/{}.png", name));
    };
    return {.fg1 = picture("foodCD1"), .fg2 = picture("foodCD2"), .bg1 = picture("cdBg1"), .bg2 = picture("cdBg2")};
}

} // namespace

FoodPanel::FoodPanel(battle::Battle& battle, Group& bottomUI, const catalog::CastleRecord& castle,
                     const std::vector<SoldierPair>& team, Send send)
    : food(battle.ui(), bottomUI.get<Group>("bg.bottomL"),
           {.supply = "food",
            .picture = "food",
            .start = startFood + castle.exFood,
            .cap = castle.food,
            .periodMs = castle.foodRT}),
      battle_(battle),
      send_(std::move(send)) {
    // Soldiers past the fifth get no button.
    for (size_t index = 0; index < std::min(team.size(), mostButtons); ++index) {
        addSlot(bottomUI.get<Group>("createSoldierBtns"), team[index]);
    }
    // The callbacks hold `this`, so the panel has to stay at its address while they can run.
    food.onChange.connect(bottomUI, [this] { changeEffect(); });
}

void FoodPanel::addSlot(Group& row, const SoldierPair& soldier) {
    const auto record = battle_.catalog().soldierList.getSoldierInfo(battle_.progress(), soldier.name, soldier.level);
    if (!record) {
        return;
    }
    // Counts the slots made, not the team's places, so a soldier without a record leaves no gap:
    // if the second of three is missing, the third gets x 98 and the name soldierBtn2.
    const size_t index = slots_.size();
    auto& button =
        row.addAt<CostButton>({static_cast<double>(index) * buttonStep, 0}, battle_.ui(),
                              CostButton::Look{"soldierBtn", soldier.name, "soldierShine"}, record->foodcost);
    button.name = fmt::format("soldierBtn{}", index + 1);
    // An index stays right while slots_ grows, where a reference to a slot might not.
    button.onPress = [this, index] { return press(slots_[index]); };

    auto& dial = button.addAt<ui::ProgressCircle>(dialOffset, dialPictures(row.engine().resources()), record->createCD,
                                                  record->createCD);
    dial.name = "showCd";
    dial.isVisible = false;
    dial.setFlag(0);
    dial.onComplete = [this, index, &dial] {
        dial.isVisible = false;
        dial.set(dial.total());
        // Cleared before changeEffect(), which would otherwise leave the button dim.
        slots_[index].isCD = false;
        changeEffect();
    };
    slots_.push_back({soldier, button, dial});
}

// False lets the touch through to the battlefield, as when paused or over; a dim button still
// takes it.
bool FoodPanel::press(Slot& slot) {
    if (battle_.isPaused()) {
        return false;
    }
    releaseHeroControl(battle_);
    if (battle_.isGameOver()) {
        return false;
    }
    if (!slot.button.isReady()) {
        return true;
    }
    if (food.value() < slot.button.cost) {
        battle_.warn("dialog_noFood");
        return true;
    }
    // Set before the food changes, so that changeEffect() finds the slot cooling down and dims it
    // even if enough food is left.
    slot.isCD = true;
    food.change(-slot.button.cost);
    send_(slot.soldier);
    slot.showCd.isVisible = true;
    slot.showCd.set(0, slot.showCd.total());
    return true;
}

void FoodPanel::changeEffect() {
    for (Slot& slot : slots_) {
        // Food equal to the price is enough: at a cost of 50, 50 lights the button and 49 does
        // not.
        slot.button.setReady(!slot.isCD && slot.button.cost <= food.value());
    }
}

} // namespace torvane
