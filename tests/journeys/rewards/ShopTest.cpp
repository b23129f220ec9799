/*
 * Journeys through the treasure shop and the arena shop, which share goods, slots and bubble but
 * not currency or stock. The fixture opens at 12:30 with known goods due to change at 13:00.
 * Buying from the treasure shop sends a payment first and then the purchase, which carries a uuid;
 * refreshing sends the new stock. The tests follow this chain through shortages, failures, a
 * closed screen and the turn of the hour, and check that goods and price are each counted once.
 */
#include "journeys/Journey.h"
#include "services/Services.h"
#include "shell/params/RewardsParams.h"

namespace torvane::dev {

namespace {

using protocol::ShopItemType;
using protocol::ShopPurchase;

constexpr int64_t minuteMs = 60'000;
constexpr catalog::ItemId ownedPiece{1, 1, 2};
constexpr catalog::ItemId newPiece{4, 3, 5};

int64_t secondsAt(int hour) {
    return DateTime{2025, 3, 12, hour}.toSeconds();
}

// Slots count from one on screen, so the first entry is item1. The arena shop is a copy of the
// finished treasure shop, so changes to the goods belong above that last line.
void stockShops(server::Player& player) {
    player.general.diamonds = 20'000;
    player.general.pvpCoins = 20'000;
    // One piece is owned and one is not, which decides whether a purchase brings gems or the piece
    // itself.
    player.equipment.piece(1, 1, 2)->inBag = 1;
    player.equipment.piece(4, 3, 5)->inBag = 0;
    player.shop.refreshTime = secondsAt(13);
    player.shop.treasureItems = {{.itemType = ShopItemType::HeroSouls, .itemDetail = "1", .soulGem = 5},
                                 {.itemType = ShopItemType::SoldierSouls, .itemDetail = "3", .soulGem = 5},
                                 {.itemType = ShopItemType::Equipment, .itemDetail = "1_1_2"},
                                 {.itemType = ShopItemType::Equipment, .itemDetail = "4_3_5"},
                                 {.itemType = ShopItemType::Equipment, .itemDetail = "2_2_3", .soulGem = 5},
                                 {.itemType = ShopItemType::Equipment, .itemDetail = "9_9"}};
    player.pvpShop = player.shop;
}

/// Both shops at half past twelve, with known goods.
class Shop : public testing::Test {
protected:
    // Tapping the goods only opens a bubble; its button makes the purchase. A slot that opens no
    // bubble cannot be bought this way.
    void buy(const std::string& slot) {
        game.tap(slot + ".face");
        game.tap("bubble.btn_ok");
    }

    // The refresh asks for confirmation first, and the half second gives its requests time to
    // finish.
    void askForRefresh() {
        game.tap("btn_refresh");
        game.tap("btn_ok");
        game.wait(500);
    }

    // Reads the purchase as it was sent, not as the server stored it, so tests can compare both
    // sides.
    ShopPurchase lastPurchase() const { return protocol::fromText<ShopPurchase>(network.last("uuid=").body); }
    int heroGems() { return game.stored().hero(1)->soulGem; }

    // The stock changes half an hour after this start. The members below refer to the game, so it
    // must be built first.
    Driver game{{.prepare = stockShops,
                 .scene = blankScene,
                 .settings = {.services = {.flurry = {.androidAppId = "test", .iosAppId = "test"}}},
                 .start = {2025, 3, 12, 12, 30}}};
    Network& network = game.network();
    App& app = game.app();
};

} // namespace

TEST_F(Shop, SellsSoulsOnceForTheirPrice) {
    const int gems = heroGems();
    game.showOverlay("treasureShop");
    EXPECT_THAT(game.text("countdown"), testing::ContainsRegex("00:(30:00|29:59)"));
    EXPECT_EQ(game.text("item1.price"), "200");
    EXPECT_EQ(game.text("item1.name"), "Aldric Soul") << "souls are named as souls, like the pieces' souls";
    EXPECT_FALSE(game.isShown("item6.price")) << "goods that the catalogue lacks";

    buy("item1");
    // The price travels in its own request; coins are named there with 0 although only diamonds
    // are spent.
    EXPECT_THAT(network.last("users/").body,
                testing::AllOf(HasSubstr(R"("diamonds":-200)"), HasSubstr(R"("coins":0)")));
    // The purchase carries only the parts it changes, here the hero and the general data.
    EXPECT_TRUE(lastPurchase().updatedHero && lastPurchase().general && !lastPurchase().equipmentList);
    EXPECT_EQ(heroGems(), gems + 5);
    EXPECT_EQ(game.stored().general.diamonds, 19'800);
    EXPECT_TRUE(game.isShown("item1.sellOut"));
    EXPECT_THAT(app.services.calls.entries(), Contains(testing::AllOf(HasSubstr("Btn_Market"), HasSubstr("hero1"))));
    // Sold goods stay visible in their slot but no longer open a bubble.
    game.tapAt(game.centreOf("item1.face"));
    EXPECT_FALSE(game.isShown("bubble"));

    const int soldierGems = game.stored().soldiers.find(3)->soulGem;
    buy("item2");
    EXPECT_EQ(game.stored().soldiers.find(3)->soulGem, soldierGems + 5);
}

TEST_F(Shop, APieceOwnedAlreadyComesAsGems) {
    const int gems = game.stored().equipment.piece(1, 1, 2)->soulGem;
    game.showOverlay("treasureShop");
    buy("item3");
    EXPECT_FALSE(lastPurchase().equipmentList->at(0).unlock);
    // The offer names no gem count, yet the owned piece gains five gems instead of being unlocked
    // a second time.
    EXPECT_EQ(game.stored().equipment.piece(1, 1, 2)->soulGem, gems + 5);
    EXPECT_THAT(app.services.calls.entries(), Contains(HasSubstr(ownedPiece.soulId())));

    buy("item4");
    ASSERT_THAT(*lastPurchase().equipmentList, SizeIs(1));
    EXPECT_TRUE(lastPurchase().equipmentList->at(0).unlock);
    EXPECT_EQ(game.stored().equipment.piece(4, 3, 5)->inBag, 1);
}

TEST_F(Shop, TheArenaShopTakesItsOwnCoinsAndRefreshesItsOwnStock) {
    // The treasure shop is visited first so that both stocks are loaded, and a refresh sent to the
    // wrong one would be noticed.
    game.showOverlay("treasureShop");
    game.tap("btn_close");
    game.showOverlay("ScenePvPOverlay_rewards");
    const auto piece = app.catalog.itemList.getItemInfo(app.serverData, newPiece);
    // The price is worked out from the catalogue, as price per gem times the gems in the first
    // step, and taken from the 20,000 arena coins.
    const int left = 20'000 - piece->soulPrice * piece->soul.front();
    buy("item4");
    EXPECT_EQ(game.stored().general.pvpCoins, left);
    EXPECT_EQ(game.node<ui::Label>("counter.balance").number(), left);
    // Unlike in the treasure shop, the purchase sent here has no unlock field.
    EXPECT_THAT(network.last("uuid=").body, Not(HasSubstr("unlock\":")));
    EXPECT_FALSE(app.topBar.isVisible);

    askForRefresh();
    EXPECT_THAT(network.last("/refresh").url, HasSubstr("pvptreasureshop"));
}

TEST_F(Shop, TheArenaShopNamesAWholePieceByItselfAndGemsAsGems) {
    game.showOverlay("ScenePvPOverlay_rewards");
    // The fourth offer has no gem count and is named by the piece's own key; the fifth has five
    // gems and is named by its soul key. The description adds a suffix to the same key.
    const std::vector<std::pair<std::string, std::string>> offers{{"item4", newPiece.text()},
                                                                  {"item5", catalog::ItemId{2, 2, 3}.soulId()}};
    for (const auto& [slot, nameKey] : offers) {
        game.tap(slot + ".face");
        EXPECT_EQ(game.text("bubble.info.label2"), app.language[nameKey]) << slot;
        EXPECT_EQ(game.text("bubble.info.label1"), app.language[nameKey + "Describe"]) << slot;
        game.tapAt({0, 0});
    }
}

TEST_F(Shop, AWholePieceInTheArenaShopIsNamedOnceAndGemsKeepTheirCount) {
    game.showOverlay("ScenePvPOverlay_rewards");
    // The label on the picture carries the count, so it appears for gems and is left out for a
    // whole piece.
    for (const auto& [slot, isLabelShown] : {std::pair{"item4", false}, std::pair{"item5", true}}) {
        game.tap(std::string(slot) + ".face");
        EXPECT_EQ(game.isShown("bubble.info.head_bgB.label"), isLabelShown) << slot;
        game.tapAt({0, 0});
    }
}

TEST_F(Shop, AShortageSendsNothing) {
    game.edit([](server::Player& player) { player.general.diamonds = player.general.pvpCoins = 0; });
    for (const char* shop : {"treasureShop", "ScenePvPOverlay_rewards"}) {
        game.showOverlay(shop);
        // Opening the shop may send requests of its own, so the log is cleared before the attempt
        // to buy.
        network.clearLog();
        buy("item5");
        EXPECT_EQ(game.overlay(), "SceneOverlay_all");
        EXPECT_THAT(network.requests(), IsEmpty());
    }
}

TEST_F(Shop, APaidRefreshTakesTwentyDiamonds) {
    game.showOverlay("treasureShop");
    buy("item1");
    askForRefresh();
    // 20,000 less 200 for the souls and 20 for the refresh leaves 19,780.
    EXPECT_EQ(game.stored().general.diamonds, 19'780);
    // A paid refresh replaces the goods but not the hour: the next free change stays at 13:00.
    EXPECT_EQ(protocol::fromText<protocol::ShopStock>(network.last("/refresh").body).refreshTime, secondsAt(13));
    EXPECT_FALSE(game.isShown("item1.sellOut"));
    EXPECT_TRUE(game.isShown("item6.price"));
}

TEST_F(Shop, ARefreshThatCannotBeSentIsNotPaidFor) {
    game.gotoScene("treasureShop", TreasureShopParams{.mission = true});
    // Without a stock in the mirror there is nothing to refresh, and that has to be found out
    // before the 20 diamonds are taken.
    app.serverData.treasureShop.reset();
    askForRefresh();
    EXPECT_EQ(game.popupText(), app.language["shop_cannotRefresh"]);
    EXPECT_EQ(game.stored().general.diamonds, 20'000);
    game.tap("popup.okBtn");
    game.tap("btn_close");
    EXPECT_EQ(game.scene(), blankScene);
}

TEST_F(Shop, PaidGoodsOutliveARefusalAndTheScreen) {
    const int gems = heroGems();
    game.showOverlay("treasureShop");
    // The payment has gone through by now and only the purchase is refused, so the goods are owed
    // to the player.
    network.refuse("uuid=", "Err_99");
    buy("item1");
    game.tap("popup.okBtn");
    EXPECT_TRUE(game.isShown("item1.sellOut"));
    game.tap("btn_close");
    game.showOverlay("treasureShop");

    const auto sent = network.requests("uuid=");
    ASSERT_THAT(sent, SizeIs(2));
    // Both attempts carry the same address and so the same uuid. The souls arrive once and the 200
    // diamonds are taken once, even though the shop was closed in between.
    EXPECT_EQ(sent[0].url, sent[1].url);
    EXPECT_EQ(heroGems(), gems + 5);
    EXPECT_EQ(game.stored().general.diamonds, 19'800);
}

TEST_F(Shop, TheHourWaitsForAPurchase) {
    const int gems = heroGems();
    game.showOverlay("treasureShop");
    network.fail("users/");
    buy("item1");
    // The clock moves to 13:01 while the payment still waits for its retry. A refresh now would
    // replace the goods being bought, so none may be sent.
    game.skip(31 * minuteMs);
    game.wait(2500);
    EXPECT_THAT(network.requests("/refresh"), IsEmpty());

    game.tap("popup.okBtn");
    game.wait(3500);
    EXPECT_EQ(heroGems(), gems + 5);
    // Once the purchase is through, the overdue refresh follows, and only once.
    EXPECT_THAT(network.requests("/refresh"), SizeIs(1));
}

TEST_F(Shop, RestockingAtMidnightClosesTheBubble) {
    game.showOverlay("treasureShop");
    game.tap("item1.face");
    // 690 minutes after 12:30 is midnight.
    game.skip(690 * minuteMs);
    game.wait(1100);
    EXPECT_FALSE(game.isShown("bubble"));
    // Hour 36 of 12 March is noon on the 13th, which is why the countdown starts just under twelve
    // hours.
    EXPECT_EQ(game.stored().shop.refreshTime, secondsAt(24 + 12));
    EXPECT_THAT(game.text("countdown"), HasSubstr("11:59:5"));
}

TEST_F(Shop, AStaleStockIsNeverShown) {
    protocol::ShopStock stale = game.stored().shop;
    // This stock ran out at 12:00, half an hour before the test begins, so its goods must stay
    // hidden until a refresh replaces them.
    stale.refreshTime = secondsAt(12);
    network.answer("treasureshop/", protocol::toText(stale));
    game.showOverlay("treasureShop");
    EXPECT_FALSE(game.isShown("item1.price"));
    game.wait(1200);
    EXPECT_THAT(network.requests("/refresh"), SizeIs(1));
    game.tap("item1.face");
}

} // namespace torvane::dev
