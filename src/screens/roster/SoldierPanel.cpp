/*
 * Fills the roster's panel for one soldier from the player's progress and the catalog. A call of
 * show picks the record of the level to display, refreshes the title, stats, upgrade offer and
 * soul bar, and redraws the figure and abilities only when the record names another skeleton file
 * than the last one drawn. The soul bar is a child built once in the constructor, and it reports
 * an advancement through the callback that the panel hands on to it.
 */
#include "screens/roster/SoldierPanel.h"

#include "catalog/UnitId.h"
#include "screens/roster/RosterParts.h"
#include "screens/roster/SoulBar.h"
#include "shell/InfoBubbles.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr std::string_view layout = "SoldiersUI";
constexpr std::string_view healer = "soldier3";
constexpr double effectScale = 0.8;
// The height above its origin that a figure may fill at full scale. Tops are negative above the
// origin, so drawFigure negates them before comparing.
constexpr double headroom = 156;

constexpr int usualAbilities = 4;
constexpr double abilitySpacing = 80;
constexpr double tightAbilitySpacing = 67;

// Slot 0 holds an empty text, so the numbers line up with the texts: params of {30, 5} give the
// list {"", "30", "5"}, with 30 as parameter 1 and 5 as parameter 2.
std::string describe(const ui::Language& language, const catalog::AbilityTag& ability) {
    // The texts count their parameters from 1.
    std::vector<std::string> values{""};
    for (const int value : ability.params) {
        values.push_back(std::to_string(value));
    }
    return ui::fillPlaceholders(language[ability.id + "_describe"], values);
}

} // namespace

SoldierPanel::SoldierPanel(Engine& engine, App& app, std::function<void(int)> advance) : Group(engine), app_(app) {
    isVisible = false;
    // The layout has to be built before the next line, which looks up its "grp" group to hold the
    // soul bar.
    app.ui.layouts.buildInto(*this, layout, "panel");
    soulBar_ = get<Group>("grp").add<SoulBar>(app, std::move(advance));
}

void SoldierPanel::show(const protocol::SoldierProgress& own, bool isInTeam) {
    const std::string unit = catalog::soldierName(own.type);
    const catalog::SoldierCatalog& soldiers = app_.catalog.soldierList;
    // A locked soldier has level 0 but is shown with the record of level 1, and a level above the
    // catalog's top is shown as the top one.
    const int shownLevel = std::clamp(own.level, 1, soldiers.find(unit)->maxLevel);
    const auto soldier = soldiers.getSoldierInfo(app_.serverData, unit, shownLevel).value();
    const ItemTips tips = app_.tips.soldier[unit];

    isVisible = true;
    get<ui::Label>("selected.title").setText(app_.language[unit]);
    get("selected.isGo").isVisible = isInTeam && own.level > 0;
    showSoulBand(app_, get<Group>("selected.band"), own.soulLevel);
    // Skipping the redraw keeps the run animation from starting over at each refresh. figureFile_
    // starts empty, so the first soldier is drawn.
    if (soldier.json != figureFile_) {
        drawFigure(soldier);
        drawAbilities(soldier);
    }
    drawStats(soldier);

    auto& upgrade = get<Group>("upgradeBtn");
    // The offer gets own.level and not shownLevel: a locked soldier goes in as level 0 with its
    // unlock price, an owned one with the price of its upgrade.
    showOffer(app_, upgrade, {own.level, soldier.maxLevel, own.level > 0 ? soldier.upgradePrice : soldier.unlockPrice});
    app_.tips.refreshOnce(upgrade, tips.level);
    soulBar_->show({.subject = SoldierSoul{own.type},
                    .held = own.soulGem,
                    .needed = soldiers.getSoulNum(unit, own.soulLevel + 1),
                    .canAdvance = own.level > 0,
                    .tips = tips.soul});
}

// The effect gets the holder that drawFigure empties when the skeleton changes, so a show that
// follows may take the effect away with the old figure.
void SoldierPanel::celebrateLevel() {
    playLevelUp(app_, get<Group>("selected.figure"), effectScale);
}

void SoldierPanel::drawFigure(const catalog::SoldierRecord& soldier) {
    figureFile_ = soldier.json;
    auto& holder = get<Group>("selected.figure");
    holder.removeChildren();
    auto& figure =
        app_.ui.spineEditor.init(holder, {soldier.json, "spine/soldiers/" + soldier.name, soldier.jsonScale});
    figure.name = "soldier";
    figure.setAnimation(0, "run", true);
    // Giants and flyers shrink to fit under the name.
    figure.yScale = headroom / std::max(headroom, -figure.localBounds().value_or(Box()).top);
    // Mirrors the figure at the same size. A top of -312 gives 156 / 312 = 0.5 and so an xScale of
    // -0.5; a top of -100 is raised to 156 by the max, which leaves the scale at 1.
    figure.xScale = -figure.yScale;
}

void SoldierPanel::drawAbilities(const catalog::SoldierRecord& soldier) {
    auto& row = get<Group>("skill");
    row.removeChildren();
    // The row is laid out for at least four places, so one to four abilities start at the same
    // spot, 80 apart. A fifth makes it five places, 67 apart. The explicit int is needed because
    // size() has another type.
    const int places = std::max<int>(usualAbilities, soldier.special.size());
    const double spacing = places > usualAbilities ? tightAbilitySpacing : abilitySpacing;
    for (int place = 0; place < std::ssize(soldier.special); ++place) {
        const catalog::AbilityTag& ability = soldier.special[place];
        const std::string& title = app_.language[ability.id + "_name"];
        Group& entry = app_.ui.layouts.build(row, layout, "ability");
        entry.setPosition(ui::hypodispersionW(place, places, {spacing, 0}));
        entry.name = ability.id;
        entry.get<Image>("icon").setFrame(app_.ui.atlas(icons::avatarAtlas).frame(ability.id));
        entry.get<ui::Label>("name").setText(title);
        popInfo::touch(app_, entry, SoldierSkillBubble{title, describe(app_.language, ability)});
    }
}

void SoldierPanel::drawStats(const catalog::SoldierRecord& soldier) {
    // The next level's record is fetched at the top level too, although showGrowth then writes
    // "Max" in place of its numbers.
    const auto next = app_.catalog.soldierList.getSoldierInfo(app_.serverData, soldier.name, soldier.level + 1).value();
    const auto show = [&](std::string_view row, std::string now, std::string then) {
        const auto& stat = get<Group>("info").get<Group>(row);
        stat.get<ui::Label>("current").setText(std::move(now));
        stat.get<ui::Label>("next").setText(std::move(then));
    };
    const auto showGrowth = [&](std::string_view row, double now, double then) {
        show(row, ui::plainNumber(now), soldier.level < soldier.maxLevel ? ui::plainNumber(then) : "Max");
    };
    showGrowth("opeval", soldier.opeval, next.opeval);
    showGrowth("hp", soldier.hp, next.hp);
    if (soldier.name == healer) {
        show("opeval2", "--", "--");
    } else {
        showGrowth("opeval2", soldier.opeval2, next.opeval2);
    }
    get<ui::Label>("info.foodcost.current").setText(soldier.foodcost);
    get<ui::Label>("selected.level").setText(soldier.level);
    get<ui::Label>("selected.zhanlizhi").setText(soldier.strength);
    // Only the Building style has a text of its own; any other reads as "normal".
    get<ui::Label>("selected.chengjia")
        .setText(app_.language[soldier.defendStyle == catalog::DefendStyle::Building ? "building" : "normal"]);
}

} // namespace torvane
