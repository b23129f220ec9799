/*
 * Shows six rankings behind tabs, with the player's own row beside the list. The tabs are built
 * once the player's own ranking is in the mirror, and `select` then redraws everything for a tab:
 * the own row at once from the mirror, the list and the player's place when the server answers.
 * Whether a ranking counts wins decides the row layout and the extra text. A tap on a head opens
 * that player's team.
 */
#include "screens/pvp/arena/ScenePvPOverlay_ranking.h"

#include "shell/Screen.h"
#include "shell/params/PvpParams.h"
#include "ui/DigitBoard.h"

namespace torvane {

namespace {

using protocol::RankingType;
using protocol::TeamType;

constexpr int tabCount = 6;
constexpr double tabHeight = 75;
constexpr double rowHeight = 100;
constexpr double headScale = 0.6;
constexpr double digitSpace = 27;

/// The wins that a ranking counts; none in the rankings by rank and by level.
std::optional<int> winsOf(const protocol::WinCounters& player, RankingType tab) {
    switch (tab) {
    case RankingType::AttackWins:
        return player.attackWin;
    case RankingType::DefendWins:
        return player.defendWin;
    case RankingType::MineralWins:
        return player.mineralWin;
    case RankingType::MineralDefendWins:
        return player.mineralDefendWin;
    // No value here does more than hide a number: the callers also choose the row layout by it.
    default:
        return std::nullopt;
    }
}

} // namespace

void ScenePvPOverlay_ranking::createUI() {
    tabs_ = &ui::newScrollView(node("l"));
    list_ = &ui::newScrollView(node("r"));
    onClick("btn_close", [this] { app.scenes.previous(); });
    // The own row is drawn from this ranking, so the tabs wait until it has been fetched.
    if (app.serverData.ranking) {
        addTabs();
    } else {
        app.api.pvp.getUserPVPRanking().withRetry().send(*this, [this] { addTabs(); });
    }
}

void ScenePvPOverlay_ranking::addTabs() {
    // The numbers start at 1 because they double as `RankingType` values and as the ends of the
    // language keys, icon names and node names.
    for (int number = 1; number <= tabCount; ++number) {
        Group& tab = build(tabs_->content(), "tab", {tabs_->width() / 2, (number - 0.5) * tabHeight});
        tab.name = fmt::format("tab{}", number);
        tab.get<ui::Label>("label").setText(text(fmt::format("ranking{}", number)));
        ui::changePic(tab.get("icon"), atlas(), fmt::format("rankingIcon{}", number));
        onTap(tab, [this, number] {
            app.flurry.addWithName("pvp_BtnRanking", number);
            select(static_cast<RankingType>(number));
        });
    }
    // Has to follow the loop, since `select` looks up every tab by the name given there.
    select(RankingType::Arena);
}

void ScenePvPOverlay_ranking::select(RankingType tab) {
    constexpr Color selectedColor{1, 0.95, 0.55};
    for (int number = 1; number <= tabCount; ++number) {
        const bool isSelected = number == static_cast<int>(tab);
        const auto& face = tabs_->content().get<Group>(fmt::format("tab{}", number));
        // Sets all the tabs and not just the chosen one, which also takes the mark off the tab
        // chosen before.
        face.get("rankingBtn_1_new").isVisible = isSelected;
        face.get("label").tint = isSelected ? selectedColor : Color();
    }
    // Empties the list and returns it to the top before the request, so the rows of the last tab
    // do not stand under the new one meanwhile.
    list_->content().removeChildren();
    list_->scrollTo({});
    drawOwnRow(tab);
    app.api.pvp.getPVPRankingList(tab, ServerPVPApiUtil::firstPage)
        .withRetry()
        .send(*this, [this, tab](const protocol::RankingList& ranking) { drawList(tab, ranking); });
}

void ScenePvPOverlay_ranking::drawOwnRow(RankingType tab) {
    // `value()` needs a loaded ranking, which `createUI` makes sure of before any tab can be
    // selected.
    const auto wins = winsOf(app.serverData.ranking.value(), tab);
    group("own").removeChildren();
    Group& row = addRow(group("own"), wins ? "me2" : "me1", general().name, general().profile);
    // `drawList` finds the row by this name to add the place, so the row has to be drawn before
    // the reply is handled.
    row.name = "me";
    if (wins) {
        const std::string caption = text(fmt::format("rankingContent{}", static_cast<int>(tab)));
        row.get<ui::Label>("label2").setText(caption + std::to_string(*wins));
    }
}

void ScenePvPOverlay_ranking::drawList(RankingType tab, const protocol::RankingList& ranking) {
    // The own place is left out of the ranking by level.
    if (tab != RankingType::Level) {
        drawPlace(group("own.me"), ranking.myrank);
    }
    // Compares by the order of the enum: from `MineralWins` on, a tap shows the mine team, and
    // before it the arena defence. A new ranking type has to be placed with this in mind.
    const TeamType team = tab >= RankingType::MineralWins ? TeamType::MineralTeam : TeamType::DefendTeam;
    int place = 0;
    for (const protocol::RankingRow& player : ranking.rank) {
        const auto wins = winsOf(player, tab);
        Group& row = addRow(list_->content(), wins ? "ranking2" : "ranking1", player.playerName, player.profile);
        row.name = "row";
        // Uses the place while it still counts from 0, so the first row is centred at 50 and the
        // second at 150. The next line raises it before drawing, so the numbers shown start at 1.
        row.setPosition({list_->width() / 2, (place + 0.5) * rowHeight});
        drawPlace(row, ++place);
        row.get<ui::Label>("label4").setText(text("lv") + std::to_string(player.level));
        if (wins) {
            row.get<ui::Label>("label3").setText(text("winNum") + std::to_string(*wins));
        }
        // Only the id is kept, because the reply's rows are gone by the time of a tap.
        onTap(row.get("head"), [this, team, id = player.playerId] { preview(team, id); });
    }
}

Group& ScenePvPOverlay_ranking::addRow(Group& parent, std::string_view table, const std::string& name,
                                       const std::string& profile) const {
    Group& row = app.ui.layouts.build(parent, "PvPOverlayUI_ranking_objs", table);
    row.get<ui::Label>("label1").setText(name);
    Node& place = row.get("head");
    // The placeholder gives its position to the head, while the scale is set afterwards to one
    // value for all rows.
    ui::replacePic(place, icons::createPlayerHead(app, place, profile)).setScale(headScale);
    return row;
}

void ScenePvPOverlay_ranking::drawPlace(Group& row, int place) const {
    constexpr int medalCount = 3;
    // Place 0 means that the player is not ranked, so neither medal nor number is drawn.
    if (place == 0) {
        row.get("n_a").isVisible = true;
        return;
    }
    // The first three places get a medal in addition to their number.
    if (place <= medalCount) {
        ui::changePic(row.get("medal"), atlas(), fmt::format("rankingMedal{}", place));
    }
    ui::replacePic(row.get("place"), row.add<ui::DigitBoard>(ui::DigitOptions{.space = digitSpace, .left = true}))
        .showNumber(place);
}

void ScenePvPOverlay_ranking::preview(TeamType type, protocol::Id player) {
    // The overlay opens only with the reply, since the team it shows comes from there.
    app.api.team.getRankTeamByType(type, player).send(*this, [this, type](const protocol::Opponent& other) {
        app.scenes.showOverlay("SceneExpedition_Prepare", PvpTeamParams{.name = type, .team = other});
    });
}

} // namespace torvane
