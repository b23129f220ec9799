/*
 * Edits a defence of several waves, some of which may still be locked by a castle skill. Once the
 * equipment is known, or could not be fetched, fill builds the wave buttons, the hero and the
 * editor, in that order. The wave buttons select a squad of the base class's draft, and
 * drawFigures keeps the open ones up to date.
 */
#include "screens/pvp/teams/ScenePvPDefend.h"

#include "catalog/UnitId.h"
#include "screens/pvp/PvpBattle.h"
#include "screens/pvp/teams/TeamRecord.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

using protocol::TeamType;

constexpr int waveSkill = 12;
/// The level of that castle skill at which each wave opens.
constexpr std::array openingLevels{1, 2, 10, 20};
constexpr int waveCount = openingLevels.size();
constexpr int waveSize = 6;

// Two more food per skill level: level 1 gives 52, level 10 gives 70. The limit holds for each
// wave by itself.
constexpr int waveFoodLimit(int skillLevel) {
    return skillLevel * 2 + 50;
}

constexpr Vec2 buttonSpacing{180, 0};
constexpr Color otherWaveColor{0.47, 0.4, 0.4};

} // namespace

ScenePvPDefend::ScenePvPDefend(App& app)
    : TeamEditor(app, "PvPDefendUI", TeamType::DefendTeam,
                 {.listOffset = {0, -35}, .cardSpacing = {116, 116}, .returnEasing = Easing::InExpo}) {}

void ScenePvPDefend::createUI() {
    if (app.serverData.equipment.slots.empty()) {
        app.api.equipment.getHeroDetailInfo()
            .withRetry()
            .onFailure([this](std::string_view) { fill(); })
            .send(*this, [this] { fill(); });
    } else {
        fill();
    }
}

void ScenePvPDefend::fill() {
    if (std::exchange(isFilled_, true)) {
        return;
    }
    const int skillLevel = general().castleLevel(waveSkill);
    // The buttons must be there before startEditing, which ends in drawFigures and so goes through
    // openWaves_.
    addWaveButtons(skillLevel);
    drawHero();
    // The draft holds all four waves, even locked ones. Soldiers stored in a locked wave are thus
    // kept and written back on saving.
    startEditing({waveCount, waveSize, waveFoodLimit(skillLevel)}, record().teamList, node("units.scollView"),
                 node("units.huadongtiao.bar"), node("units.huadongtiao.scrollbg"));

    onClick("hero.btn_changge", [this] { app.scenes.showOverlay("ScenePvPOverlay_defend_hero"); });
    onClick("team.btn_save", [this] { save(); });
    onClick("team.btn_manoeuvre", [this] { startDrill(); });
    // Locked waves are not filled. The count is enough to say so, because the open waves are the
    // first ones.
    onClick("team.btn_setting", [this] { autoFill(static_cast<int>(openWaves_.size())); });
}

void ScenePvPDefend::addWaveButtons(int skillLevel) {
    for (int wave = 0; wave < waveCount; ++wave) {
        Group& tab = build(group("team.btns"), "PvPDefendUI_btns", ui::hypodispersionW(wave, waveCount, buttonSpacing));
        tab.name = fmt::format("wave{}", wave + 1);
        // At skill level 9 the first two waves are open, at level 10 the first three. Since the
        // opening levels rise, the open waves have no gaps, and an index into openWaves_ is also
        // the wave's squad number.
        const bool isOpen = skillLevel >= openingLevels[wave];
        auto& face = tab.get<Group>("unlock");
        face.isVisible = isOpen;
        tab.get("lock").isVisible = !isOpen;
        // A locked wave gets no touch handler and is not added to openWaves_, so it can be neither
        // selected nor redrawn.
        if (isOpen) {
            face.get<ui::Label>("front.label2").setText(fmt::format("{} {}", text("team"), wave + 1));
            onTouchBegan(face, [this, wave] { selectSquad(wave); });
            openWaves_.push_back(&face);
        }
    }
}

Node& ScenePvPDefend::slot(int place) const {
    return node(fmt::format("team.teamInfo.obj{}.head_bgB", place + 1));
}

// The base class calls this after each redraw of the slots, which includes a change of wave, so
// the highlight and the food figures follow from the same place.
void ScenePvPDefend::drawFigures() {
    for (int wave = 0; wave < std::ssize(openWaves_); ++wave) {
        const bool isSelected = wave == selectedSquad();
        const Group& face = *openWaves_[wave];
        face.get("bg.team").isVisible = isSelected;
        face.get("bg.team_1").isVisible = !isSelected;
        face.get("front.food").desaturation = isSelected ? 0.5 : 0.8;
        face.get("front.label2").tint = isSelected ? Color() : otherWaveColor;
        auto& food = face.get<ui::Label>("front.label1");
        food.alpha = isSelected ? 1 : 0.7;
        food.setText(foodText(wave));
    }
}

// Also run by refreshScene, to show a hero who was changed outside this editor.
void ScenePvPDefend::drawHero() {
    const protocol::HeroProgress& hero = settleHero(app.serverData, TeamType::DefendTeam);
    Node& place = node("hero.head.portrait.hero1");
    ui::replacePic(place, icons::createAvatarItemWithoutData(app, *place.parent(), catalog::heroName(hero.heroType)));
    label("hero.head.label").setText(text("lv") + std::to_string(hero.level));
}

void ScenePvPDefend::startDrill() {
    // Saving writes the draft to the record before the request is sent, so the set-up is made
    // after that step without waiting for the reply.
    save();
    // The game has no drill battle: team preparation declines the set-up, and the editor stays.
    app.scenes.gotoScene("ScenePrepare", drillSetUp(app.serverData));
}

} // namespace torvane
