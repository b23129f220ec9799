/*
 * Takes the player from the chosen level into its battle. The parameters are built from the stored
 * team, then the attempts left and the cost of the action are checked, an attempt is spent if the
 * level is a challenge, and the story or the loading screen opens. Each request goes on only in
 * its reply, so a start that stops on the way spends nothing further.
 */
#include "screens/battle/prepare/BattleStart.h"

#include "catalog/ActionCost.h"
#include "catalog/Inventory.h"
#include "catalog/UnitId.h"
#include "screens/battle/MissionId.h"
#include "shell/ActionOffer.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

/// Nothing while the team has no hero of the player's.
std::optional<BattleParams> battleOf(App& app, const PrepareParams& level) {
    const protocol::Team* team = app.serverData.team(protocol::TeamType::Team);
    const auto* hero = team && !team->heroIds.empty() ? app.serverData.heroWithId(team->heroIds.front()) : nullptr;
    if (!hero) {
        return std::nullopt;
    }
    // The level must be in the catalogue, as its record is read without a test. A preset hero
    // replaces the name of the team's first hero, but the team must have that hero all the same.
    const auto& preset = app.catalog.levels.find(level.map, level.isElite)->hero;
    BattleParams battle{.map = level.map,
                        .isElite = level.isElite,
                        .hero = {preset ? preset->name : catalog::heroName(hero->heroType)}};
    for (const protocol::TeamSoldier& soldier : team->soldierList) {
        battle.soldiers.push_back({catalog::soldierName(soldier.type), soldier.level});
    }
    return battle;
}

// Each challenge has its own count: with towerCount at 0 the tower push is closed, whatever
// bossCount says. Levels of other worlds never lack an attempt.
bool lacksAttempt(const protocol::General& general, catalog::MapId map) {
    return (map.world == catalog::towerPushWorld && general.towerCount < 1) ||
           (map.world == catalog::bossRushWorld && general.bossCount < 1);
}

/// The change that spends an attempt; nothing unless the level is a challenge.
std::optional<protocol::GeneralChange> attemptOf(const protocol::General& general, catalog::MapId map) {
    protocol::GeneralChange change{.profile = general.profile, .name = general.name};
    if (map.world == catalog::towerPushWorld) {
        change.towerCount = -1;
    } else if (map.world == catalog::bossRushWorld) {
        change.bossCount = -1;
    } else {
        return std::nullopt;
    }
    return change;
}

// The story is told only until the map has been cleared; after that the loading screen opens
// directly.
void enter(App& app, const BattleParams& battle) {
    const bool tellsStory = app.catalog.levels.story(battle.map) && !catalog::isCleared(app.serverData, battle.map);
    app.scenes.gotoScene(tellsStory ? "SceneStory" : "SceneLoading", battle);
}

void spendAttemptAndEnter(App& app, OriginalScene& screen, const BattleParams& battle) {
    if (const auto attempt = attemptOf(app.serverData.general, battle.map)) {
        // The battle is entered only on the reply. The parameters are captured by copy, because
        // the reply comes after this function has returned.
        app.api.users.updateAccountGeneral(*attempt).withRetry().send(screen, [&app, battle] { enter(app, battle); });
    } else {
        enter(app, battle);
    }
}

} // namespace

void startBattle(App& app, OriginalScene& screen, const PrepareParams& level) {
    const std::string mission = missionId(level.map, level.isElite);
    // Both events are recorded before the checks below, so they also count starts that are then
    // turned down.
    app.flurry.add("PlayGame_" + mission);
    app.flurry.trackMissionBegin(mission);

    const std::optional<BattleParams> battle = battleOf(app, level);
    if (!battle) {
        return;
    }
    // A restart comes here without passing the challenge's own screen.
    if (lacksAttempt(app.serverData.general, level.map)) {
        app.scenes.showNotice({ui::OVERLAYSTRING::COUNT});
        return;
    }
    // The attempt is spent only in the reply to this check, so a player who cannot pay for the
    // action keeps it. The optional is known to hold a battle here, which the reply relies on when
    // it dereferences its copy.
    app.api.users
        .checkAction(catalog::actionCost(level.isElite), catalog::firstCostActions, buyOfferedActions(app, screen))
        .send(screen, [&app, &screen, battle] { spendAttemptAndEnter(app, screen, *battle); });
}

} // namespace torvane
