#pragma once

#include "battle/BattleView.h"
#include "engine/Scheduler.h"

namespace torvane {

class BattleCamera;
class BattleHud;

namespace battle {
class Battle;
}
namespace ui {
class Context;
}

/// Shows the moments of a fight: bubbles, dialogs, the warning, an execution and the death of the last boss.
class BattlePresenter final : public battle::BattleView {
public:
    BattlePresenter(ui::Context& ui, Group& screen, BattleCamera& camera, BattleHud& hud)
        : ui_(ui), screen_(screen), camera_(camera), hud_(hud) {}

    /// The battle is made after its view, and is named here before it begins.
    void setBattle(battle::Battle& battle) { battle_ = &battle; }

    Group& screenGroup() override { return screen_; }
    Group& hud() override;
    Group& castlePanel() override;
    Vec2 cameraOffset() const override;
    std::vector<Box> hudBoxes() const override;

    void showBubble(battle::Unit& unit, const std::string& text) override;
    void showMoodBubble(battle::Unit& unit, battle::Mood mood) override;
    void showGameEventDialog(battle::DialogSlot slot, const std::string& text) override;
    void showAttackedWarning() override;
    void cameraMoveToRole(double x) override;
    void showBossExecuteEvent(battle::Unit& boss) override;
    void cancelAllRoleStand() override;

    bool collects(battle::SupplyKind kind) const override;
    void collect(battle::SupplyKind kind, int amount) override;

private:
    void showBossDieEffect();

    ui::Context& ui_;
    Group& screen_;
    BattleCamera& camera_;
    BattleHud& hud_;
    battle::Battle* battle_ = nullptr;
    Handle<Node> baseAttackedWarning_;
    Timer showWarningTimer_;
    Handle<Node> executeBackdrop_;
};

} // namespace torvane
