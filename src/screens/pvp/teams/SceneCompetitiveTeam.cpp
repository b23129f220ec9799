/*
 * Edits a hero and several squads, and can go straight on to an expedition battle. Opening runs as
 * a chain: player data, then the team record, then equipment, each requested only if it is
 * missing, and fill at the end builds the editor. Squad changes stay in the base class's draft
 * until a save, whereas a hero change is sent at once. The figures are redrawn after either.
 */
#include "screens/pvp/teams/SceneCompetitiveTeam.h"

#include "catalog/Teams.h"
#include "catalog/UnitId.h"
#include "screens/pvp/PvpBattle.h"
#include "screens/pvp/teams/HeroChoice.h"
#include "screens/pvp/teams/TeamRecord.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr Color selectedTabColor{0.98, 1, 0.54};
constexpr Color otherTabColor{0.57, 0.76, 0};
constexpr double otherTabFoodAlpha = 0.6;

} // namespace

// The base is initialised before params_, so params.name is read before params is moved from.
SceneCompetitiveTeam::SceneCompetitiveTeam(App& app, PvpTeamParams params)
    : TeamEditor(app, "CompetitiveTeamUI", params.name,
                 {.cardSpacing = {122, 130}, .cardScale = 0.9, .slotScale = 0.95, .flightToSlotMs = 250}),
      params_(std::move(params)) {}

void SceneCompetitiveTeam::createUI() {
    button("bottom.btn_baocun").setText(text(params_.team ? "attack_PvP" : "save"));
    for (int squad = 0; squad < squadCount; ++squad) {
        tab(squad).get<ui::Label>("team").setText(fmt::format("{} {}", text("team"), squad + 1));
    }
    // The tabs are drawn here before there is a draft. That works because drawTabs needs only the
    // selected squad; the food figures wait for drawFigures.
    drawTabs();
    if (general().castleBaseList.empty()) {
        // A failed request also goes on to loadTeam, so the editor opens with the player data at
        // hand.
        app.api.users.getAccountGeneral().onFailure([this](std::string_view) { loadTeam(); }).send(*this, [this] {
            loadTeam();
        });
    } else {
        loadTeam();
    }
}

void SceneCompetitiveTeam::loadTeam() {
    // The team is fetched only for an expedition section. Otherwise the editor goes on with the
    // record it has.
    if (params_.section && !app.serverData.team(params_.name)) {
        app.api.team.getTeamByType(params_.name).withRetry().send(*this, [this] { loadEquipment(); });
    } else {
        loadEquipment();
    }
}

void SceneCompetitiveTeam::loadEquipment() {
    if (app.serverData.equipment.slots.empty()) {
        app.api.equipment.getHeroDetailInfo().withRetry().send(*this, [this] { fill(); });
    } else {
        fill();
    }
}

void SceneCompetitiveTeam::fill() {
    for (int heroType = 1; heroType <= protocol::heroCount; ++heroType) {
        offerHero(app, group("middle.hero").get(catalog::heroName(heroType)), heroType,
                  [this, heroType] { chooseHero(heroType); });
    }
    // The hero is settled before editing starts, because startEditing ends in drawFigures, which
    // looks up the record's hero. It also follows the avatars, so that the marker is brought in
    // front of them.
    drawHero();
    startEditing({squadCount, squadSize, catalog::squadFoodLimit(general().level)}, record().teamList,
                 node("middle.scrollview"), node("middle.rightbar.rightbar"), node("middle.rightbar.scrollbg"));
    // The help buttons are made from the cards that startEditing has just added.
    registerSoldiers();

    for (int squad = 0; squad < squadCount; ++squad) {
        // One action serves both the touch and the help button, so the two select a squad in the
        // same way.
        const auto select = [this, squad] { selectSquad(squad); };
        tab(squad).onTouch = [select](const Touch&) {
            select();
            return true;
        };
        app.help.addBtn(tab(squad), tab(squad).name, select);
    }
    onClick("bottom.btn_peizhi", [this] { autoFill(squadCount); });
    app.help.addBtn(onClick("bottom.btn_baocun", [this] { confirm(); }), "save");
    app.help.init();
}

// Places count from 0 and nodes from 1: place 0 is slot1.
Node& SceneCompetitiveTeam::slot(int place) const {
    return group("bottom.selectsoldier.soliders").get(fmt::format("slot{}", place + 1));
}

// The first tab sits deeper in the layout than the others: squad 0 is bottom.selectsoldier.team1,
// squad 1 is bottom.team2.
Group& SceneCompetitiveTeam::tab(int squad) const {
    return group(squad == 0 ? "bottom.selectsoldier.team1" : fmt::format("bottom.team{}", squad + 1));
}

void SceneCompetitiveTeam::drawTabs() {
    for (int squad = 0; squad < squadCount; ++squad) {
        const bool isSelected = squad == selectedSquad();
        const Group& face = tab(squad);
        face.get("an").isVisible = !isSelected;
        face.get("liang").isVisible = isSelected;
        face.get("food").alpha = isSelected ? 1 : otherTabFoodAlpha;
        for (const char* words : {"team", "bracket", "foodt"}) {
            face.get(words).tint = isSelected ? selectedTabColor : otherTabColor;
        }
    }
}

void SceneCompetitiveTeam::drawFigures() {
    drawTabs();
    for (int squad = 0; squad < squadCount; ++squad) {
        // The closing bracket belongs to this text, as in "12/50)".
        tab(squad).get<ui::Label>("foodt").setText(foodText(squad) + ")");
    }
    const int heroType = heroOf(app.serverData, record()).heroType;
    // The total is the power of all squads, not just the selected one, plus that of the hero.
    label("bottom.zhanlitiao.zhanlit")
        .setText(draft().power(app.serverData) + catalog::getHeroPrompt(app.catalog, app.serverData, heroType));
}

void SceneCompetitiveTeam::drawHero() {
    const std::string hero = catalog::heroName(settleHero(app.serverData, params_.name).heroType);
    Node& marker = node("middle.hero.chuzhan");
    marker.setPosition(group("middle.hero").get(hero).position());
    marker.isVisible = true;
    marker.toFront();
    ui::replacePic(node("bottom.hero.heroheader"),
                   icons::createAvatarItemWithoutData(app, group("bottom.hero"), hero, {.levelTag = true}));
}

// The hero is appointed locally first and drawn when the server has replied. The draft is not
// stored here, so unsaved squad changes remain unsaved.
void SceneCompetitiveTeam::chooseHero(int heroType) {
    appointHero(app.serverData, params_.name, heroType);
    app.api.team.updateTeamByType(params_.name).withRetry().send(*this, [this] {
        drawHero();
        drawFigures();
    });
}

void SceneCompetitiveTeam::confirm() {
    save([this] {
        drawHero();
        drawFigures();
        // The battle is set up inside the callback, when the draft has been stored and the server
        // has accepted it. Without an opponent the button only saves.
        if (params_.team) {
            app.scenes.gotoScene("SceneLoading",
                                 expeditionBattle(app.serverData, *params_.team, params_.section.value_or(0)));
        }
    });
}

} // namespace torvane
