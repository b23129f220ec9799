/*
 * Adapts the team editor to a mine team, which is a single squad of up to eight soldiers. Its
 * record keeps them in soldierList rather than in teamList, so the list is wrapped as squad 1 for
 * editing and unwrapped again in store.
 */
#include "screens/pvp/teams/SceneMine_defend.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr int mineTeamSize = 8;

} // namespace

SceneMine_defend::SceneMine_defend(App& app)
    : TeamEditor(app, "Mine_defend", protocol::TeamType::MineralTeam,
                 {.columns = 7, .cardSpacing = {116, 136}, .firstRowFromCentre = Vec2{-10, -60}, .cardScale = 0.9}) {}

void SceneMine_defend::createUI() {
    // The limits leave squads at its default of 1. Team number 1 matches that one squad; with any
    // other number the draft would leave the soldiers out.
    startEditing({.places = mineTeamSize, .food = catalog::mineFoodLimit(general().level)},
                 {{.teamNumber = 1, .soldierList = record().soldierList}}, node("zhong.soldiers"),
                 node("zhong.bar.bar"), node("zhong.bar.scrollbg"));
    registerSoldiers();
    onClick("buttom.btn_config", [this] { autoFill(1); });
    app.help.addBtn(onClick("buttom.btn_save", [this] { save(); }), "save");
}

Node& SceneMine_defend::slot(int place) const {
    return node(fmt::format("buttom.team.obj{}.head_bgB", place + 1));
}

void SceneMine_defend::drawFigures() {
    label("buttom.info.label1").setText(foodText(0));
    label("buttom.info.label2").setText(draft().power(app.serverData));
}

void SceneMine_defend::pickLocked() {
    showPopup_Info(text("overlay_unlock"));
}

// Replaces the base version, which would write teamList. The power is stored along with the
// soldiers, as it stands at the time of saving.
void SceneMine_defend::store(protocol::Team& record) const {
    record.soldierList = draft().squad(0);
    record.fightCapacity = draft().power(app.serverData);
}

} // namespace torvane
