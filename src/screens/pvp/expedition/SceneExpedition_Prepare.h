#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/PvpParams.h"

namespace torvane {

/// Another player's team: the guard of an expedition section, with the way on to the battle, or a defence from the
/// rankings, only to look at. A touch anywhere else closes it.
class SceneExpedition_Prepare final : public OriginalOverlayNew {
public:
    SceneExpedition_Prepare(App& app, PvpTeamParams params)
        : OriginalOverlayNew(app, "Expedition_PrepareUI"), params_(std::move(params)) {}

private:
    void createUI() override;
    void showPlayer(const protocol::Opponent& opponent);
    void showCastle(const protocol::General& owner);
    void showHeroAlone();
    void showSquads(const protocol::Team& team);
    void showMineTeam(const protocol::Team& team);
    /// Rows and slots count from 1. A soldier for whom there is no slot is left out.
    void showSoldier(const protocol::TeamSoldier& soldier, int row, int slot);

    PvpTeamParams params_;
};

} // namespace torvane
