#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// The player's mine: what it has stored, the team that guards it, and the way to other players' mines.
class SceneMine_prepare final : public OriginalScene {
public:
    explicit SceneMine_prepare(App& app) : OriginalScene(app, "Mine_prepare") {}

private:
    void createUI() override;
    void addMine();
    void fadeInControls();

    void loadTeam();
    void showTeam(const protocol::Team& team);
    void showStore();
    int storedCoins() const;

    void chooseOpponent();
    void collect();
    void emptyCart();

    Handle<ui::SkeletonObject> mine_;
};

} // namespace torvane
