/*
 * Shows the idle squad, starts its earnings on entry and pays them out whenever the view is
 * touched. Before anything is drawn, the team, the heroes and the soldiers are loaded in that
 * order, each requested only if the shared data lacks it. showSquad runs last because it reads all
 * three. The earnings live in the local save, while the squad on show comes from the server's
 * data.
 */
#include "screens/pvp/expedition/SceneExpedition.h"

#include "client/TimeControl.h"
#include "screens/pvp/expedition/IdleEarnings.h"
#include "screens/pvp/teams/TeamRecord.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr protocol::TeamType teamType = protocol::TeamType::ExpeditionTeam;
constexpr int slotCount = 5;

/// Team preparation has no mode for the idle squad and refuses these. Without parameters it would offer a level.
struct IdleSquadParams {};

} // namespace

void SceneExpedition::createUI() {
    startEarning(app.catalog, app.game, app.timeControl.getCurrentNetworkTime());
    onClick("play.playBtn", [this] { app.scenes.gotoScene("ScenePrepare", IdleSquadParams()); });
    onTouchBegan(view(), [this] {
        handOutEarnings(app.game, app.timeControl.getCurrentNetworkTime());
        // Saved straight after the payout, so that the fuller purse and the restarted count are
        // stored together.
        app.game.save();
    });
    loadTeam();
}

void SceneExpedition::loadTeam() {
    if (app.serverData.team(teamType)) {
        loadHeroes();
    } else {
        app.api.team.getTeamByType(teamType).send(*this, [this] { loadHeroes(); });
    }
}

void SceneExpedition::loadHeroes() {
    if (app.serverData.heroes.empty()) {
        app.api.hero.getHeroInfo().send(*this, [this] { loadSoldiers(); });
    } else {
        loadSoldiers();
    }
}

void SceneExpedition::loadSoldiers() {
    if (app.serverData.soldiers.soldierList.empty()) {
        app.api.soldier.getSoldierList().send(*this, [this] { showSquad(); });
    } else {
        showSquad();
    }
}

void SceneExpedition::showSquad() {
    const int heroType = settleHero(app.serverData, teamType).heroType;
    icons::createAvatarItemWithoutData(app, group("buttom.chooseHero"), catalog::heroName(heroType),
                                       {.levelTag = true});

    std::vector<protocol::TeamSoldier>& soldiers = app.serverData.team(teamType)->soldierList;
    for (int index = 0; index < slotCount; ++index) {
        Group& slot = group(fmt::format("buttom.chooseSoldier{}", index + 1));
        if (index < std::ssize(soldiers)) {
            protocol::TeamSoldier& soldier = soldiers[index];
            if (const protocol::SoldierProgress* own = app.serverData.soldiers.find(soldier.type)) {
                // The level in the player's own list replaces the one in the team record, and the
                // reference makes the change in the shared data too. A type missing from that list
                // keeps the level it came with.
                soldier.level = own->level;
            }
            icons::createAvatarItemWithoutData(app, slot.get<Group>("avatar"), catalog::soldierName(soldier.type),
                                               {.levelTag = true});
        }
        // With a limit of 3, indices 0 to 2 are open and 3 and 4 show the lock.
        slot.get("locked").isVisible = index >= general().soldierLimit;
    }
}

} // namespace torvane
