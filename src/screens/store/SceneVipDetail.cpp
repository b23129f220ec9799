/*
 * Shows the VIP levels as pages of a carousel that opens at the player's own level. createUI
 * builds a page for each level from 0 to maxVipLevel, so a page's number is its level, and the
 * arrows and the opening page rely on that. fillPage writes the texts, and fillBag turns the
 * level's gift into a row of icons.
 */
#include "screens/store/SceneVipDetail.h"

#include "shell/GiftChain.h"
#include "shell/Screen.h"
#include "ui/Carousel.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr double turnMs = 250;
constexpr Vec2 maskSize{990, 480};
constexpr Vec2 maskOffset{0, 40};
constexpr Vec2 itemSpacing{100, 0};
constexpr double itemScale = 0.8;

} // namespace

void SceneVipDetail::createUI() {
    refreshHeader();
    onClick("btn_chongzhi", [this] { app.scenes.previous(); });

    const Box mask = Box::around(app.engine.centre() + maskOffset, maskSize);
    auto& pages = view().add<ui::Carousel>(ui::CarouselOptions{.tweenTime = turnMs, .fullscreen = true, .mask = mask});
    pages.name = "vip";
    // The carousel was added after the layout and would cover its buttons.
    mainGroup().toFront();
    for (int level = 0; level <= catalog::maxVipLevel; ++level) {
        fillPage(build(pages.addPage(), "vip_des"), level);
    }
    // The ends of the range have no neighbour: level 0 hides the back arrow and maxVipLevel the
    // forward one.
    pages.onComplete = [this](int level) {
        node("prebtn").isVisible = level > 0;
        node("nextbtn").isVisible = level < catalog::maxVipLevel;
    };
    pages.now(general().isVip);
    pages.isActive = true;
    onTap(node("prebtn"), [&pages] { pages.prev(); });
    onTap(node("nextbtn"), [&pages] { pages.next(); });
}

void SceneVipDetail::fillPage(Group& page, int level) {
    page.get<ui::Label>("level").setText(levelName(level));
    page.get<ui::Label>("left.tequan").setText(text(fmt::format("vip_{}", level)));
    page.get<ui::Label>("right.title").setText(levelName(level) + "  " + text("lucky_bag"));
    page.get<ui::Label>("pre").setText(level > 0 ? levelName(level - 1) : "");
    page.get<ui::Label>("next").setText(level < catalog::maxVipLevel ? levelName(level + 1) : "");
    fillBag(page.get<Group>("right.items"), level);
}

// Coins get an icon even when the gift has none, while the other kinds appear only if present.
void SceneVipDetail::fillBag(Group& bag, int level) {
    const RewardBag gift = bagOf(app.catalog.rewards.vipLevels.at(level).gift);
    icons::createCoins(app, bag, "coins", gift.coin.value_or(0));
    if (gift.pvpcoin > 0) {
        icons::createCoins(app, bag, "pvpcoins", gift.pvpcoin);
    }
    for (const catalog::ItemId& piece : gift.items) {
        icons::createItems(app, bag, piece);
    }
    for (const auto& [soul, count] : gift.soulExpedition) {
        icons::createSoul(app, bag, soul, count);
    }
    // The spread depends on the final number of icons, so they are placed after the last one is
    // in. It covers all children of the bag, which must hold nothing else.
    const int count = static_cast<int>(bag.numChildren());
    for (int index = 0; index < count; ++index) {
        bag.childAt(index).setPosition(ui::hypodispersionW(index, count, itemSpacing, {}));
        bag.childAt(index).setScale(itemScale);
    }
}

} // namespace torvane
