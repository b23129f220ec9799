/*
 * Shows an opponent in one of three forms, chosen by the team type in the parameters. The
 * expedition shows the hero, castle, tower and squads and offers the way into the fight. A mine
 * shows the hero and a flat list of soldiers on two rows, and other types show the hero and the
 * defending squads; showHeroAlone hides the enter button for both. Squads and flat lists alike end
 * in showSoldier, which counts rows and slots from 1.
 */
#include "screens/pvp/expedition/SceneExpedition_Prepare.h"

#include "screens/pvp/teams/TeamRecord.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using protocol::TeamType;

constexpr int castleEntry = 9;
constexpr int towerEntry = 10;

} // namespace

void SceneExpedition_Prepare::createUI() {
    // Without a team in the parameters an empty opponent is shown instead.
    const protocol::Opponent opponent = params_.team.value_or(protocol::Opponent());
    showPlayer(opponent);
    if (params_.name == TeamType::ExpeditionTeam) {
        showCastle(opponent.accountgeneral);
        showSquads(opponent.team);
    } else if (params_.name == TeamType::MineralTeam) {
        showHeroAlone();
        showMineTeam(opponent.defendTeam);
    } else {
        showHeroAlone();
        showSquads(opponent.defendTeam);
    }

    // The parameters go on unchanged, so the team scene gets the same opponent and type.
    onClick("btn_enter", [this] { app.scenes.gotoScene("SceneCompetitiveTeam", params_); });
    ui::addScreenCover(mainGroup()).toBack();
    mainGroup().onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) {
            close();
        }
        return true;
    };
}

void SceneExpedition_Prepare::showPlayer(const protocol::Opponent& opponent) {
    const protocol::General& owner = opponent.accountgeneral;
    label("info.label1").setText(owner.name);
    label("info.label2").setText(text("lv") + std::to_string(owner.level));
    icons::createPlayerhead(app, group("info.head"), owner.profile);
    label("hero.label5").setText(opponent.hero.level);
    icons::createHeroIcon(app, group("hero.picture"), catalog::heroName(opponent.hero.heroType),
                          opponent.hero.soulLevel);
}

void SceneExpedition_Prepare::showCastle(const protocol::General& owner) {
    label("castle.label4").setText(owner.castleLevel(castleEntry));
    label("tower.label3").setText(owner.castleLevel(towerEntry));
}

void SceneExpedition_Prepare::showHeroAlone() {
    // The hero takes the place of the castle, which is hidden just below.
    node("hero").x = node("castle").x;
    for (const char* path : {"castle", "tower", "btn_enter"}) {
        node(path).isVisible = false;
    }
    node("closeHint").isVisible = true;
}

void SceneExpedition_Prepare::showSquads(const protocol::Team& team) {
    for (const protocol::Squad& squad : team.teamList) {
        for (int index = 0; index < std::ssize(squad.soldierList); ++index) {
            showSoldier(squad.soldierList[index], squad.teamNumber, index + 1);
        }
    }
}

void SceneExpedition_Prepare::showMineTeam(const protocol::Team& team) {
    node("squads").isVisible = false;
    // The flat list fills rows 1 and 2 only, so the third is hidden and the other two move to the
    // places marked for a mine.
    node("team3").isVisible = false;
    node("team1").setPosition(node("mineRows.first").position());
    node("team2").setPosition(node("mineRows.second").position());
    for (int index = 0; index < std::ssize(team.soldierList); ++index) {
        // With squads of 5, index 7 falls in row 7 / 5 + 1 = 2, slot 7 % 5 + 1 = 3.
        showSoldier(team.soldierList[index], index / squadSize + 1, index % squadSize + 1);
    }
}

void SceneExpedition_Prepare::showSoldier(const protocol::TeamSoldier& soldier, int row, int slot) {
    // A soldier whose row or slot is not in the layout is left out.
    if (auto* place = mainGroup().find<Group>(fmt::format("team{}.slot{}.soldier", row, slot))) {
        icons::createSoldierIcon(app, *place, catalog::soldierName(soldier.type), soldier.level,
                                 soldier.soulLevel.value_or(0));
    }
}

} // namespace torvane
