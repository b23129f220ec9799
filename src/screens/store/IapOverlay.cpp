/*
 * Builds a shop overlay with two tabs, each showing a scrolling list of ten tiles. createUI fills
 * both pages at once and opens one, after which openTab merely switches looks and visibility. The
 * first tile of either list starts the same trade, which adds the coins when the diamonds have
 * been paid.
 */
#include "screens/store/IapOverlay.h"

#include "shell/Screen.h"

namespace torvane {

namespace {

// The tag and the page are names of nodes in the layout; the icon is an atlas frame, shown on
// every tile of that page.
struct Tab {
    const char* tag;
    const char* page;
    const char* icon;
};

constexpr std::array<Tab, 2> tabs{{{"tag1", "page1", "gem1"}, {"tag2", "page2", "food"}}};
constexpr double backdropOpacity = 0.6;
constexpr double listHeightShare = 0.9;
constexpr int tileCount = 10;
constexpr int columns = 2;
constexpr Vec2 firstTile{255, 55};
constexpr Vec2 tileSpacing{448, 115};
constexpr int tradedDiamonds = 10'000;
constexpr Color restingTitle{0.93, 0.8, 0.71};

} // namespace

void IapOverlay::createUI() {
    // The cover is added last, so it has to be sent to the back or it would lie over the overlay's
    // own nodes. It swallows touches to keep them from the screen below.
    Node& backdrop = ui::addScreenCover(view(), Color::black(backdropOpacity));
    backdrop.swallowTouches();
    backdrop.toBack();
    for (size_t index = 0; index < tabs.size(); ++index) {
        addList(group(tabs[index].page), tabs[index].icon);
        onTouchBegan(node(tabs[index].tag), [this, index] { openTab(index); });
    }
    openTab(params_.wanted == "coin" ? 1 : 0);
    onClick("close", [this] { close(); });
}

void IapOverlay::addList(Group& page, std::string_view icon) {
    const Node& panel = node("mainBg");
    auto& list = page.addAt<ScrollView>(
        panel.position(), ScrollOptions{.size = {panel.width(), panel.height() * listHeightShare}, .bounce = false});
    list.toBack();
    ui::newVerticalScrollBar(page.get("scrollBar.bar"), page.get("scrollBar.scrollbg"), list);
    for (int index = 0; index < tileCount; ++index) {
        // Tiles fill row by row: index 5 is row 2, column 1, at x 255 + 448 = 703 and y 55 + 2 *
        // 115 = 285.
        const int row = index / columns;
        Group& tile =
            build(list.content(), "tile", firstTile + Vec2(index % columns * tileSpacing.x, row * tileSpacing.y));
        tile.get<Image>("iap.icon").setFrame(atlas().frame(icon));
        if (index == 0) {
            tile.get<ui::Label>("iap.desc").setText(text("test_buyCoin"));
            tile.get<ui::Label>("btn.price").setText(text("test_diamondNum"));
            onClick(tile.get<ui::Button>("btn.upgradeBtn"), [this] { trade(); });
        }
    }
}

void IapOverlay::trade() {
    // The coins are owed even if the overlay has gone by the time that the diamonds are paid.
    const Owner& game = app.engine.stage();
    // The price is passed as a negative amount. The callback captures the app and the stage, not
    // this overlay, so it can still run after the overlay has closed.
    app.gameData.pay(game, -tradedDiamonds,
                     [&app = app, &game] { app.gameData.add(game, tradedDiamonds * catalog::diamondPrice); });
}

void IapOverlay::openTab(size_t chosen) {
    for (size_t index = 0; index < tabs.size(); ++index) {
        const bool isChosen = index == chosen;
        Group& tag = group(tabs[index].tag);
        tag.get<Image>("bg").setFrame(atlas().frame(isChosen ? "choosedTitleBg" : "titleBg"));
        tag.get<ui::Label>("title").style.color = isChosen ? Color() : restingTitle;
        node(tabs[index].page).isVisible = isChosen;
    }
    // Raises the chosen tab above the other one.
    node(tabs[chosen].tag).toFront();
}

} // namespace torvane
