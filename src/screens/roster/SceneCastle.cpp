/*
 * Shows the castle's skills as a scrolling list of rows and lets the player raise each one.
 * createUI() builds the rows, draws them from the local record and asks the server for its own;
 * each raise also goes through send(), whose answer redraws the rows. raise() does not change the
 * local skill levels itself, so a new level is drawn only with the answer.
 */
#include "screens/roster/SceneCastle.h"

#include "catalog/Growth.h"
#include "screens/roster/RosterParts.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using enum catalog::CastleSkill;

// The order here is the order of the rows on the screen.
constexpr catalog::CastleSkill shownSkills[] = {StartingFood, MagicRate, MagicCap, FoodRate,
                                                FoodCap,      Walls,     Tower,    Ship};
constexpr Vec2 firstRow{406, 68};
constexpr double rowSpacing = 137;

/// The coins that raise a skill from this level.
int priceAt(int level) {
    // drawRows() shows this price and raise() charges it, so the two cannot differ for a level.
    constexpr double steepness = 50;
    constexpr double base = 100;
    return catalog::upgradePriceAt(level, steepness, base);
}

} // namespace

void SceneCastle::createUI() {
    ScrollView& list = addList(group("right"));
    for (const catalog::CastleSkill skill : shownSkills) {
        addRow(list.content(), static_cast<int>(skill));
    }
    drawRows();
    app.help.scollView = list;
    // An empty change only fetches the record.
    send({});
}

void SceneCastle::addRow(Group& list, int skill) {
    // rows_ does not hold this row yet, so its size is the row's index: the third row stands at 68
    // + 2 * 137 = 342.
    Group& row = build(list, "row", firstRow + Vec2(0, rows_.size() * rowSpacing));
    row.name = fmt::format("skill{}", skill);
    rows_[skill] = row;
    row.get<Image>("icon").setFrame(app.ui.atlas(icons::avatarAtlas).frame(row.name));
    row.get<ui::Label>("name").setText(text(fmt::format("castleSkillName{}", skill)));
    row.get<ui::Label>("describe").setText(text(fmt::format("castleSkillDescribe{}", skill)));
    ui::Button& up = onClick(row.get<ui::Button>("upgrade.btn_up"), [this, skill] { raise(skill); });
    app.help.addBtn(up, std::to_string(skill));
}

void SceneCastle::drawRows() {
    for (const auto& [skill, row] : rows_) {
        const int level = general().castleLevel(skill);
        row->get<ui::Label>("level").setText(text("lv") + std::to_string(level));
        auto& upgrade = row->get<Group>("upgrade");
        showOffer(app, upgrade, {level, catalog::maxCastleLevel, priceAt(level)});
        app.tips.refreshOnce(upgrade, app.tips.castle[fmt::format("castle_{}", skill)].level);
    }
}

void SceneCastle::raise(int skill) {
    const int level = general().castleLevel(skill);
    if (level >= catalog::maxCastleLevel || !checkUgradeLevel(level + 1)) {
        return;
    }
    if (auto change = app.gameData.payCheck(priceAt(level))) {
        app.flurry.addWithName("UpgradeCastleSkill", skill);
        std::vector<protocol::CastleEntry> skills = general().castleBaseList;
        // The list may be shorter than the number of skills. Missing entries are added in order,
        // with types counted from 1, so that skill n can be found at index n - 1; after 3 entries,
        // the next gets type 4.
        while (std::ssize(skills) < protocol::castleSkillCount) {
            skills.push_back({.type = static_cast<int>(skills.size()) + 1});
        }
        skills[skill - 1].level = level + 1;
        change->castleBaseList = std::move(skills);
        send(std::move(*change));
    }
}

void SceneCastle::send(protocol::GeneralChange change) {
    app.api.users.updateAccountGeneral(std::move(change)).withRetry().send(*this, [this] {
        app.tips.resetCastleTable();
        app.topBar.setRedTips();
        drawRows();
        app.help.init();
    });
}

} // namespace torvane
