/*
 * Fills boards from soldier, hero and item records and opens them as popups. The showAdvanced
 * overloads go through compare, which opens the popup and calls the addComparison overload for the
 * record's type. That overload picks the layout kind and hands on to addColumns, where the
 * matching fill writes the labels and makes the icon. addComparison also works alone, with any
 * group as the parent. A function that opens a popup returns null when it gets none, and then
 * builds nothing.
 */
#include "shell/RosterBoards.h"

#include "catalog/Catalog.h"
#include "client/ServerData.h"
#include "shell/App.h"
#include "shell/Icons.h"
#include "shell/NotSystemPoP.h"
#include "ui/Context.h"
#include "ui/Toolkit.h"

namespace torvane {

namespace {

constexpr std::string_view advancedLayout = "advancedObjs";
constexpr double beforeScale = 0.8;
constexpr double afterScale = 1.05;

/// Sets the labels `<prefix>1`, `<prefix>2` and so on.
template <class... Numbers>
void setValues(Group& group, std::string_view prefix, Numbers... values) {
    // The comma fold runs from left to right, so the values meet the labels in argument order: the
    // prefix "n" with four values fills n1 to n4.
    int number = 0;
    (group.get<ui::Label>(fmt::format("{}{}", prefix, ++number)).setText(values), ...);
}

/// Each fills a column and gives its icon.
Group& fill(App& app, Group& column, const catalog::SoldierRecord& soldier) {
    // The order of the arguments is the order of the layout's labels: label1 and label2 take the
    // two opeval values and label3 the hp. A soldier without a soul level gets its icon with 0.
    setValues(column, "label", soldier.opeval, soldier.opeval2, soldier.hp);
    return icons::createSoldierIcon(app, column, soldier.name, soldier.level, soldier.soulLevel.value_or(0));
}

Group& fill(App& app, Group& column, const catalog::HeroRecord& hero) {
    // A hero has one label more than a soldier: critPro is label3, which moves hp to label4.
    setValues(column, "label", hero.opeval, hero.opeval2, hero.critPro, hero.hp);
    return icons::createHeroIcon(app, column, hero.name, hero.soulLevel);
}

Group& fill(App& app, Group& column, const catalog::ItemRecord& item) {
    constexpr double skillScale = 0.3;
    int number = 0;
    // Here label1 is atk, label2 is hp, and label3 to label6 are the four skillEX bonuses, each
    // with a plus sign in front.
    for (const int bonus : {item.atk, item.hp, item.skillEX[0], item.skillEX[1], item.skillEX[2], item.skillEX[3]}) {
        column.get<ui::Label>(fmt::format("label{}", ++number)).setText("+" + ui::numToEngilshNum(bonus));
    }
    // Skills count from 1 in both the node and the frame name: for hero type 2, the third skill
    // puts the frame "h2s3" on icon3.
    for (size_t skill = 1; skill <= item.skillEX.size(); ++skill) {
        ui::changePic(column.get(fmt::format("icon{}", skill)), app.ui.atlas(icons::avatarAtlas),
                      fmt::format("h{}s{}", item.id.heroType, skill))
            .setScale(skillScale);
    }
    return icons::createItemsIcon(app, column, item.icon, item.level);
}

std::string_view promotionIn(std::string_view language) {
    // Chinese and English have an animation each; every other language shares "uifx_Promote_2".
    if (language == ui::chinese) {
        return "uifx_Promote";
    }
    return language == ui::english ? "uifx_Promote_en" : "uifx_Promote_2";
}

template <class Record>
Group& addColumns(App& app, Group& parent, std::string_view kind, const Record& before, const Record& after) {
    // The kind serves twice, as the part of the layout to build and as the name by which the built
    // group is found in the parent, so the two must stay equal.
    app.ui.layouts.buildInto(parent, advancedLayout, kind);
    Group& columns = parent.get<Group>(kind);
    Group& left = columns.get<Group>("s1");
    Group& right = columns.get<Group>("s2");
    // fill makes the icon inside the column, and replacePic then puts it in the place of the
    // layout's "icon" node. The scales make the later state the larger one.
    ui::replacePic(left.get("icon"), fill(app, left, before)).setScale(beforeScale);
    ui::replacePic(right.get("icon"), fill(app, right, after)).setScale(afterScale);
    // The loop stops at the first number without a label, so it serves three, four or six labels
    // alike. A gap in the numbering would leave the labels after it in their old colour.
    for (int number = 1; auto* value = right.find<ui::Label>(fmt::format("label{}", number)); ++number) {
        value->style.color = app.ui.color("green");
    }
    return columns;
}

template <class Record>
Group* compare(App& app, const Record& before, const Record& after) {
    // Only the "other" part of the layout is opened here; the columns come from addComparison,
    // whose overload follows from the type of the records.
    Popup* popup = app.popups.open(advancedLayout, "other");
    if (!popup) {
        return nullptr;
    }
    addComparison(app, *popup, before, after);
    popup->closeOn("okBtn");
    app.ui.spineEditor.createEffect(*popup, {"spine/effects/upgradeAnimation"}, promotionIn(app.language.get())).name =
        "promotion";
    return popup;
}

} // namespace

Group* showPopup_soldierUnlock(App& app, const std::string& text, const std::vector<std::string>& soldierNames,
                               std::function<void()> onOk) {
    constexpr Vec2 boardSize{500, 400};
    constexpr Vec2 firstPlace{-160, -110};
    constexpr double spacing = 80;
    constexpr double iconScale = 0.7;
    constexpr double textY = 20;
    /// Wider than a message's, so that the question keeps to its two lines.
    constexpr double textWidth = 450;
    constexpr double textHeight = 160;
    Popup* popup = app.popups.newMessage({.size = boardSize, .text = text, .onOk = std::move(onOk), .hasCancel = true});
    if (!popup) {
        return nullptr;
    }
    auto& words = popup->get<ui::Label>("text");
    words.y = textY;
    words.style.wrapWidth = textWidth;
    words.style.maxHeight = textHeight;
    // The row starts at x = -160 and grows by 80 for each name, so the third icon stands at 0 and
    // the fifth at 160. A shorter row keeps to the left and is not centred.
    for (size_t index = 0; index < soldierNames.size(); ++index) {
        UnitIcon& icon = icons::createAvatarItemWithoutData(app, *popup, soldierNames[index]);
        icon.setScale(iconScale);
        icon.setPosition(firstPlace + Vec2(index * spacing, 0));
    }
    return popup;
}

Group* showShortUnlockSoldierBoard(App& app, const std::string& soldierName,
                                   std::function<void(const std::string&)> unlock) {
    constexpr std::string_view healer = "soldier3";
    // value() throws when there is no such soldier, so the name must be one that the catalog
    // knows. It is read before the board opens.
    const auto soldier = app.catalog.soldierList.getSoldierInfo(app.serverData, soldierName).value();
    Popup* board = app.popups.open("shortcutUnlockSoldierBoardUI");
    if (!board) {
        return nullptr;
    }
    board->get<ui::Label>("board.title.title").setText(app.language[soldierName] + app.language["shortcutUnlockTitle"]);
    board->get<ui::Label>("board.soldierDesc.desc").setText(app.language[soldierName + "Describe"]);
    board->get<ui::Label>("btn.price").setText(soldier.unlockPrice);
    ui::replacePic(board->get("board.soldierDesc.soldierIcon"),
                   icons::createAvatarItemWithoutData(app, *board, soldierName, {.attackType = true}));

    auto& stats = board->get<Group>("board.soldierParams");
    setValues(stats, "n", soldier.opeval, soldier.opeval2, soldier.foodcost, soldier.hp);
    // This has to follow setValues, which has just written opeval2 into n2.
    if (soldierName == healer) {
        stats.get<ui::Label>("n2").setText("-- --");
    }

    board->closeOn("btn.btn_close");
    // The click only stores the action in onHide, so closing with btn_close leaves it unset and
    // unlocks nothing. The name and the action are captured by value because this function has
    // long returned when they are used.
    board->closeOn("btn.btn_unlockBtn", [board, soldierName, unlock = std::move(unlock)] {
        board->onHide = [soldierName, unlock] { callIfSet(unlock, soldierName); };
    });
    return board;
}

Group* showAdvanced(App& app, const catalog::ItemRecord& before, const catalog::ItemRecord& after) {
    return compare(app, before, after);
}

Group* showAdvanced(App& app, const catalog::SoldierRecord& before, const catalog::SoldierRecord& after) {
    return compare(app, before, after);
}

Group* showAdvanced(App& app, const catalog::HeroRecord& before, const catalog::HeroRecord& after) {
    return compare(app, before, after);
}

// The kind must name a part of the layout with the labels that the matching fill writes: six for
// an item, three for a soldier and four for a hero.
Group& addComparison(App& app, Group& parent, const catalog::ItemRecord& before, const catalog::ItemRecord& after) {
    return addColumns(app, parent, "items", before, after);
}

Group& addComparison(App& app, Group& parent, const catalog::SoldierRecord& before,
                     const catalog::SoldierRecord& after) {
    return addColumns(app, parent, "soldier", before, after);
}

Group& addComparison(App& app, Group& parent, const catalog::HeroRecord& before, const catalog::HeroRecord& after) {
    return addColumns(app, parent, "hero", before, after);
}

} // namespace torvane
