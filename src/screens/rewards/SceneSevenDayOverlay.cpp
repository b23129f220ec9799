/*
 * Lists the gifts of seven days, scrolls to the day that matters now and lets the player claim it.
 * Two values of the player's general data steer it: sevenDay, the number of days claimed, and
 * sevenSigned, which is 0 while the next one may still be claimed. A claim changes no row itself;
 * the whole list is built again after the answer, whether it succeeded or failed.
 */
#include "screens/rewards/SceneSevenDayOverlay.h"

#include "catalog/UnitId.h"
#include "screens/rewards/SignInReport.h"
#include "shell/NewHero.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr int dayCount = 7;
/// With this row at the top, the list shows the last days.
constexpr int lastTopDay = 5;
constexpr ScrollOptions listOptions{.size = {580, 384}, .topPadding = 5, .bottomPadding = 1};
constexpr Vec2 listPosition{0, 5};
constexpr double rowHeight = 119;
constexpr double heroRowHeight = 145;
constexpr double heroScale = 0.65;
constexpr Vec2 heroFeet{0, 50};
constexpr double guideScale = 1.3;
constexpr Vec2 guideFeet{0, 185};
/// English puts the number after the word; the other languages put it between two signs.
constexpr double englishTitleX = -5;
constexpr double englishNumberX = 30;

} // namespace

void SceneSevenDayOverlay::createUI() {
    onClick("btn_close", [this] { close(); });
    list_ = &group("content.scrolltable").addAt<ScrollView>(listPosition, listOptions);
    list_->name = "list";
    auto& guide = app.ui.spineEditor.init(group("renwu"),
                                          {"spine/help/yindao", "Scenes/UI_images/guidanceUI", guideScale}, guideFeet);
    guide.xScale = -1;
    guide.setAnimation(0, "pose1", true);
    // Needs list_, and comes before the help starts because addRow registers the claim button with
    // it.
    refreshScene();
    app.help.init();
}

void SceneSevenDayOverlay::refreshScene() {
    list_->content().removeChildren();
    double top = 0;
    double scroll = 0;
    for (int day = 1; day <= dayCount; ++day) {
        const catalog::Gift gift = app.catalog.rewards.sevenDayGift(day, app.re.channelCode);
        const double height = gift.hero != 0 ? heroRowHeight : rowHeight;
        // Rows differ in height, so top gathers the heights so far and each row is centred in its
        // own. If day 1 is plain and day 2 has a hero, their centres lie at 59.5 and 119 + 72.5 =
        // 191.5, and day 3 starts at 264.
        addRow(day, gift, top + height / 2);
        if (day == dayAtTop()) {
            scroll = top;
        }
        top += height;
    }
    list_->setScrollHeight(top);
    // The content moves up by the top of the chosen row, less the padding: a row that starts at
    // 264 gives 5 - 264 = -259.
    list_->scrollTo({0, listOptions.topPadding - scroll});
}

// Picks the next day to claim, or the one just claimed if today's is done. With sevenDay 3 that is
// day 4 while sevenSigned is 0, and day 3 once it is 1. From sevenDay 5 on it stays at day 5, and
// when all seven are claimed the list starts at day 1.
int SceneSevenDayOverlay::dayAtTop() const {
    const int next = general().sevenDay + 1;
    if (next > dayCount) {
        return 1;
    }
    return next > lastTopDay ? lastTopDay : next - general().sevenSigned;
}

void SceneSevenDayOverlay::addRow(int day, const catalog::Gift& gift, double y) {
    Group& row = app.ui.layouts.build(list_->content(), "SevenDayItem");
    row.name = fmt::format("day{}", day);
    row.setPosition({listOptions.size.x / 2, y});
    row.get(gift.hero != 0 ? "bg.hero" : "bg.pvpfight").isVisible = true;
    row.get<ui::Label>("name.day").setText(day);
    if (app.language.get() == ui::english) {
        row.get("name.title").x = englishTitleX;
        row.get("name.day").x = englishNumberX;
    }
    icons::createCoins(app, row.get<Group>("icon1"), "coins", gift.coins);
    icons::createCoins(app, row.get<Group>("icon2"), "diamond", gift.diamonds);
    addThirdReward(row.get<Group>("icon3"), gift);

    // Exactly one of three marks is shown. With sevenDay 3, days 1 to 3 are claimed; day 4 has the
    // button if sevenSigned is 0, and otherwise waits like the days after it.
    if (day <= general().sevenDay) {
        row.get("anniu.yilingqu_zh").isVisible = true;
    } else if (day == general().sevenDay + 1 && general().sevenSigned == 0) {
        auto& claimButton = onClick(row.get<ui::Button>("anniu.btn_lingqu"), [this, day, gift] { claim(day, gift); });
        claimButton.isVisible = true;
        app.help.addBtn(claimButton, "btn_lingqu");
    } else {
        row.get("anniu.jiang_lingqu").isVisible = true;
    }
}

// A hero takes precedence over the item and runs on the spot; souls show their count, while other
// items are shown as one piece.
void SceneSevenDayOverlay::addThirdReward(Group& place, const catalog::Gift& gift) {
    if (gift.hero != 0) {
        place.setScale(1);
        const std::string file = fmt::format("spine/{0}/{0}", catalog::heroName(gift.hero));
        app.ui.spineEditor.createEffect(place, {.file = file, .scale = heroScale}, "run", heroFeet, {.loop = true})
            .changeItem("hero_weapon_a", "hero_weapon_b");
    } else if (gift.item.ends_with("_soul")) {
        icons::createSoul(app, place, gift.item, gift.count);
    } else {
        icons::createItemsIcon(app, place, gift.item, 1);
    }
}

void SceneSevenDayOverlay::claim(int day, const catalog::Gift& gift) {
    app.api.users.signSeven()
        .withRetry()
        .onFailure([this](std::string_view) { refreshScene(); })
        .send(*this, [this, hero = gift.hero] {
            if (hero != 0) {
                effectHero(app, hero);
            }
            app.tips.resetTable();
            refreshScene();
        });
    app.flurry.addWithName("Claim_Day", day);
    trackSignIn(app.flurry, gift.coins, gift.diamonds, "seven day reward");
}

} // namespace torvane
