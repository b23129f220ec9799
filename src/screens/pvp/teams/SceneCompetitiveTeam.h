#pragma once

#include "screens/pvp/teams/TeamEditor.h"
#include "shell/params/PvpParams.h"

namespace torvane {

/// Edits the hero and the three squads of the arena's defence or of the expedition. Given an opponent, its button goes
/// on to the expedition battle.
class SceneCompetitiveTeam final : public TeamEditor {
public:
    SceneCompetitiveTeam(App& app, PvpTeamParams params);

    bool getChange() const override { return isChanged(); }
    void doBackSave() override { save(); }

private:
    void createUI() override;
    Node& slot(int place) const override;
    void drawFigures() override;

    void loadTeam();
    void loadEquipment();
    void fill();
    Group& tab(int squad) const;
    void drawTabs();
    void drawHero();
    void chooseHero(int heroType);
    void confirm();

    PvpTeamParams params_;
};

} // namespace torvane
