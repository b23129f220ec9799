/*
 * Plays purchases in a driven game with practice stores and compares the diamonds in the mirror
 * with those the server has stored. The usual path is a tap on a tile, an answer on the store's
 * sheet and a /purchase? request that credits the order. The tests disturb it with failed or late
 * replies, quits, changes of player, slow receipt checks and files that cannot be written, and
 * expect a payment to be credited once, to the player who paid. The last tests turn to videos,
 * codes, VIP pages, the old shop and the notification.
 */
#include <regex>

#include "base/Files.h"
#include "catalog/Rewards.h"
#include "dev/driver/Pupil.h"
#include "engine/Native.h"
#include "journeys/Journey.h"
#include "server/Tables.h"
#include "services/BridgeStores.h"
#include "services/Services.h"
#include "services/UnfinishedPayments.h"
#include "shell/Icons.h"
#include "shell/LoadingIndicator.h"

namespace torvane::dev {

namespace {

using protocol::PurchaseOrder;
using testing::EndsWith;
using testing::IsSupersetOf;

/// A player for whom the small packs bring no gift.
DriverOptions regular(std::string store = "google") {
    return {.prepare =
                [](server::Player& player) {
                    player.general.isVip = 5;
                    player.general.buyDiamondCount = 10'000;
                    player.general.firstPurchase = false;
                },
            .scene = "SceneVip",
            .settings = {.receiptCheck = {.production = "https://production.invalid/verifyReceipt"},
                         .device = {.targetAppStore = std::move(store)}}};
}

/// The same player on a build with the settings that it comes with, where no receipt address is set.
DriverOptions asItComes(std::string store) {
    DriverOptions options = regular(std::move(store));
    options.settings.receiptCheck = {};
    return options;
}

// The choice is the button pressed on the store's sheet: btn_pay confirms at once, btn_late only
// after more than 31 seconds, and btn_cancel and btn_fail end the purchase without a payment.
void buy(Driver& game, std::string_view tile, std::string_view choice = "btn_pay") {
    game.tap(tile);
    game.tap(choice);
    game.wait(200);
}

// Touches until this very box is gone. Another box of the same name may follow it, so the address
// of its grp node is compared, and the overlay's name is tested first so that the node is not
// looked up once no box is open.
void closeBox(Driver& game) {
    game.waitFor("box_rewards");
    // A new hero's card takes the first touches.
    for (const auto* box = &game.node("grp"); game.overlay() == "box_rewards" && &game.node("grp") == box;) {
        game.tapAt({568, 600});
        game.wait(700);
    }
}

void redeem(Driver& game, std::string_view code) {
    game.tap("tile[2]");
    game.tap("popup.frame");
    game.type(code);
    game.tap("popup.use");
    game.wait(200);
}

// The part of the address tells the steps of a purchase apart: "/prepare" finds the order as it
// was opened, "/purchase?" the request to credit it.
PurchaseOrder lastOrder(Driver& game, std::string_view urlPart) {
    return protocol::fromText<PurchaseOrder>(game.network().last(urlPart).body);
}

// Each reading also compares the mirror with the stored player, so a test that only adds up
// diamonds still notices a mirror that has fallen behind.
int diamonds(Driver& game) {
    EXPECT_EQ(game.app().serverData.general.diamonds, game.stored().general.diamonds);
    return game.stored().general.diamonds;
}

constexpr const char* genuineReceipt = R"({"status": 0})";

void logInAs(Driver& game, const server::SampleAccount& account) {
    game.app()
        .api.account
        .login({.accountType = protocol::AccountType::Named,
                .userName = account.userName,
                .password = account.passwordDigest})
        .send();
    game.settle();
    // The extra diamond marks this login. An outdated reply that overwrote the mirror would lose
    // it, and the sums would no longer match. This is why the tests below expect one more for each
    // login.
    game.edit([](server::Player& player) { player.general.diamonds += 1; });
    game.gotoScene("SceneMenu");
    // Leaves time for payments kept from an earlier run to be credited, and for the menu to
    // announce them.
    game.wait(2000);
}

void logInAgain(Driver& game) {
    logInAs(game, game.account());
}

/// The digit beside the VIP shine of the menu's head.
bool showsVipLevel(Driver& game, int level) {
    // The level is drawn as a picture and not as a text, so the digit is recognised by its place
    // in the atlas.
    const Frame digit = game.app().ui.atlas(icons::playerHeadAtlas).frame(fmt::format("num{}", level));
    return game.node<Image>("headSmall.vip.level").frame().source == digit.source;
}

} // namespace

TEST(Store, AFirstPurchaseBringsTheBonusAndEachVipGift) {
    Driver game({.account = SampleStage::Start});
    const int before = diamonds(game);
    game.wait(1000);
    game.tap("right.firstRecharge");
    EXPECT_TRUE(game.isShown("items.hero4"));
    EXPECT_EQ(game.text("items.pvpcoins"), "x 200");
    game.tap("btn_recharge");
    EXPECT_THAT(game.texts(), IsSupersetOf({"VIP0", "100", "VIP1"}));
    EXPECT_TRUE(game.isShown("tile[10]"));

    // Both a cancelled and a failed sheet leave a prepared order behind, but neither may lead to a
    // request for credit.
    buy(game, "tile[7]", "btn_cancel");
    EXPECT_EQ(lastOrder(game, "/prepare").action, "buy diamond");
    EXPECT_THAT(lastOrder(game, "/prepare").productId, EndsWith(".005"));
    buy(game, "tile[7]", "btn_fail");
    EXPECT_THAT(game.network().requests("/purchase?"), IsEmpty());

    buy(game, "tile[7]");
    EXPECT_EQ(lastOrder(game, "/purchase?").priceLevel, 5);
    EXPECT_EQ(lastOrder(game, "/purchase?").monthCard, false);
    EXPECT_EQ(game.text("rewards.coins"), "x 15,000");
    EXPECT_EQ(game.app().serverData.userAnnouncement.at(0).announcementType, 22);
    // Two reward boxes follow each other, first the purchase's and then the gift's. The level on
    // the screen behind them stays VIP0 until the second has been closed.
    closeBox(game);
    EXPECT_TRUE(game.isShown("rewards.zs_yifu_03"));
    EXPECT_EQ(game.text("currentL"), "VIP0");
    closeBox(game);
    EXPECT_THAT(game.texts(), IsSupersetOf({"VIP2", "2,000", "VIP3"}));
    EXPECT_EQ(game.node<Group>("progressbg").numChildren(), 1U);
    EXPECT_EQ(diamonds(game), before + 1288);
    EXPECT_FALSE(game.app().serverData.general.firstPurchase);

    game.tap("btn_chakan");
    EXPECT_NEAR(game.centreOf("vip_des[2].panel").x, 568, 1);
    // The drag turns from page 2 to page 3, and the six taps go on to page 9, where no next button
    // is left.
    game.drag({800, 400}, {500, 400});
    for (int page = 3; page < 9; ++page) {
        game.tap("nextbtn");
        game.wait(500);
    }
    EXPECT_FALSE(game.isShown("nextbtn"));
    game.tap("btn_chongzhi");
    EXPECT_EQ(game.scene(), "SceneVip");
    game.tap("top.back");
    EXPECT_FALSE(game.isShown("right.firstRecharge"));
}

TEST(Store, TheFirstPurchaseGreetsItsHeroInTheSameWordsWhetherSheJoinsOrCameAsSoulGems) {
    for (const bool isOwned : {false, true}) {
        Driver game({.account = SampleStage::Start,
                     .prepare = [isOwned](server::Player& player) { player.hero(4)->level = isOwned ? 1 : 0; },
                     .scene = "SceneVip"});
        const int gems = game.stored().hero(4)->soulGem;
        buy(game, "tile[3]");
        game.waitFor("box_rewards");
        game.wait(1500);
        const std::string& name = game.app().language["scene_heroSkill_heroName4"];
        EXPECT_EQ(game.text("newHero.greeting"), game.app().language.format("getNewHero", name)) << isOwned;
        // A player without the hero gets her and no gems. One who already has her gets 20 soul
        // gems instead, though the greeting is the same.
        EXPECT_EQ(game.stored().hero(4)->soulGem, gems + (isOwned ? 20 : 0));
    }
}

TEST(Store, APurchaseIsCreditedOnceThroughAFailureAndALostReply) {
    Driver game(regular());
    const int before = diamonds(game);
    // The first request fails and the second loses its reply. The 31 seconds outlast the wait for
    // that reply, after which the popup offers the third attempt. All three are for one order, so
    // the 220 diamonds come once.
    game.network().fail("/purchase?");
    buy(game, "tile[4]");
    game.network().drop("/purchase?");
    game.tap("popup.okBtn");
    game.wait(31'000);
    game.tap("popup.okBtn");
    EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(3));
    EXPECT_EQ(diamonds(game), before + 220);
    // The pack gives 220 diamonds but moves the VIP progress by 200, from 10,000 to 10,200.
    EXPECT_EQ(game.text("progress"), "10,200");
}

TEST(Store, APaidOrderIsCreditedOnceThoughTheGameIsQuitBeforeItsAnswer) {
    // The faults are member functions of the network, so the same steps run once with a request
    // that fails and once with a reply that never comes.
    for (const auto fault : {&Network::fail, &Network::drop}) {
        Driver game(regular());
        const int before = diamonds(game);
        (game.network().*fault)("/purchase?");
        buy(game, "tile[4]");
        for (int logins = 1; logins <= 2; ++logins) {
            game.restart();
            logInAgain(game);
            EXPECT_EQ(diamonds(game), before + 220 + logins) << "each login adds one, which no old reply may hide";
            // The first request and its repetition after the first login make two. The second
            // login finds nothing left to send.
            EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(2));
        }
    }
}

TEST(Store, APaidOrderOutlastsAnExpiredTokenOrAServerThatCouldNotSaveIt) {
    for (const std::string_view code : {protocol::errors::tokenExpired, protocol::errors::serverFault}) {
        SCOPED_TRACE(code);
        Driver game(regular());
        const int before = diamonds(game);
        // The refusal reaches the player as a popup, but the payment must stay in the book, since
        // the next login is what credits it.
        game.network().refuse("/purchase?", code);
        buy(game, "tile[4]");
        game.tap("popup.okBtn");
        logInAgain(game);
        EXPECT_EQ(diamonds(game), before + 220 + 1);
    }
}

TEST(Store, ALateConfirmationCompletesItsOwnOrderEvenAfterTheScreenHasGone) {
    Driver game(regular());
    const int before = diamonds(game);
    // The month card is paid late and another pack is bought before its confirmation arrives. The
    // confirmation must find its own order and not the newest one: first 220 are added, then the
    // card's 100, with monthCard set in the last request.
    buy(game, "tile[5]", "btn_late");
    game.wait(31'000);
    buy(game, "tile[4]");
    EXPECT_EQ(diamonds(game), before + 220);
    // The store's screen is left on purpose before the confirmation, which has to be handled
    // without it.
    game.gotoScene(blankScene);
    game.wait(10'000);
    EXPECT_EQ(lastOrder(game, "/purchase?").monthCard, true);
    EXPECT_EQ(diamonds(game), before + 320);
    EXPECT_EQ(game.app().serverData.general.monthCardCount, 30);
    EXPECT_THAT(game.app().services.calls.entries(), Contains(EndsWith(".003)")).Times(2)) << "bought and consumed";
}

TEST(Store, ALatePaymentOutlastsAQuitAndIsCreditedOnce) {
    for (const auto& [store, isAsItComes] :
         {std::pair{"google", false}, {"apple", false}, {"apple", true}, {"amazon", false}, {"chinaEmpty", false}}) {
        SCOPED_TRACE(fmt::format("{}{}", store, isAsItComes ? " as it comes" : ""));
        Driver game(isAsItComes ? asItComes(store) : regular(store));
        const int before = diamonds(game);
        game.network().replace("verifyReceipt", genuineReceipt);
        buy(game, "tile[4]", "btn_late");
        game.wait(3000);
        // The game quits three seconds after the choice, long before the late confirmation, so the
        // payment can only reach the player through what was kept for the next start.
        game.restart();
        logInAgain(game);
        EXPECT_EQ(diamonds(game), before + 220 + 1);
        EXPECT_THAT(game.texts(), Contains(game.app().language["purchase_arrived"]));
        // Long enough for the delayed confirmation to have come in this run too. A second start
        // and login must still add only the login's own diamond, with one request in all.
        game.wait(40'000);
        game.restart();
        logInAgain(game);
        EXPECT_EQ(diamonds(game), before + 220 + 2);
        EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(1));
    }
}

TEST(Store, AGooglePaymentHandedOverAtTheNextStartIsConsumedAsOneConfirmedInTheSameRun) {
    Driver game(regular());
    buy(game, "tile[4]", "btn_late");
    game.restart();
    // Nobody logs in after the restart, so consuming the pack must not depend on the credit.
    game.wait(1000);
    EXPECT_THAT(game.app().services.calls.entries(), Contains("store.consume(cn.ombrix.games.torvane.iap.002)"))
        << "else the store would refuse the same pack as owned already";
}

TEST(Store, AFirstPurchaseCreditedWhileTheMenuIsShownChangesItsFiguresAtOnce) {
    for (const bool isLaterStart : {true, false}) {
        SCOPED_TRACE(isLaterStart ? "from the book at a later start" : "confirmed late after the store was left");
        Driver game({.account = SampleStage::Start, .scene = "SceneVip"});
        buy(game, "tile[3]", "btn_late");
        if (isLaterStart) {
            game.restart();
            logInAgain(game);
        } else {
            // In this case the screen is the point: the menu is already shown when the
            // confirmation comes, so it has to redraw its level and remove the offer without being
            // opened again.
            game.wait(31'000);
            game.gotoScene("SceneMenu");
            game.wait(10'000);
        }
        ASSERT_EQ(game.scene(), "SceneMenu");
        ASSERT_EQ(game.app().serverData.general.isVip, 1);
        EXPECT_TRUE(showsVipLevel(game, 1));
        EXPECT_FALSE(game.isShown("right.firstRecharge"));
    }
}

TEST(Store, ACreditAnsweredLaterThanTheLoadingIndicatorLastsIsNotOvertakenByTheNext) {
    Driver game(regular());
    const int before = diamonds(game);
    buy(game, "tile[5]", "btn_late");
    game.wait(31'000);
    // The answer for the second pack takes 20 seconds, and the late payment for the first is
    // confirmed during that time. The mirror must end with both, 220 + 100, whichever credit was
    // asked for first.
    game.network().delay("/purchase?", 20'000);
    buy(game, "tile[4]");
    game.wait(30'000);
    EXPECT_EQ(diamonds(game), before + 220 + 100) << "the older answer came last into the mirror";
}

TEST(Store, APaymentOfAnEarlierRunIsAnnouncedOnceTheMenuIsClear) {
    DriverOptions options = regular();
    // The capture takes its copy of the regular preparation before the assignment replaces it, so
    // the new function can still call the old one.
    options.prepare = [regularPlayer = options.prepare](server::Player& player) {
        regularPlayer(player);
        // With both at zero the menu opens the seven day overlay, which gives the announcement
        // something to wait for.
        player.general.sevenDay = player.general.sevenSigned = 0;
    };
    Driver game(options);
    const int before = diamonds(game);
    buy(game, "tile[4]", "btn_late");
    game.restart();
    logInAgain(game);
    // The credit itself does not wait for the overlay; only the message does.
    EXPECT_EQ(diamonds(game), before + 220 + 1);
    ASSERT_EQ(game.overlay(), "SceneSevenDayOverlay");
    const std::string& arrived = game.app().language["purchase_arrived"];
    EXPECT_THAT(game.texts(), Not(Contains(arrived)));
    game.tap("btn_close");
    game.wait(600);
    EXPECT_THAT(game.texts(), Contains(arrived));
    game.wait(5000);
    EXPECT_THAT(game.texts(), Not(Contains(arrived))) << "once";
}

TEST(Store, APaymentNeedsNoListOfOrders) {
    for (const bool isFileBroken : {true, false}) {
        Driver game(regular());
        const int before = diamonds(game);
        buy(game, "tile[4]", "btn_late");
        game.wait(31'000);
        // In one round nine cancelled orders follow the paid one, in the other the list of orders
        // is damaged. Either way the payment has to be credited from what was kept of it apart
        // from that list.
        for (int other = 0; other < (isFileBroken ? 0 : 9); ++other) {
            buy(game, "tile[5]", "btn_cancel");
        }
        if (isFileBroken) {
            writeFile(game.app().engine.documentsDirectory() / "preparedOrders.json", "[{broken");
        }
        game.restart();
        logInAgain(game);
        EXPECT_EQ(diamonds(game), before + 220 + 1) << isFileBroken;
    }
}

TEST(Store, APaymentThatTheServerOfAnEarlierVersionCreditedIsLetGoWhenItIsTakenOver) {
    Driver game(regular());
    const int before = diamonds(game);
    buy(game, "tile[4]", "btn_cancel");
    const protocol::Id order = game.stored().orders.back().id;
    // That server took a credited order off the open ones, and kept nothing else of it; its game still held the paid
    // order when it was updated.
    game.edit([](server::Player& player) { player.orders.pop_back(); });
    writeFile(game.app().engine.documentsDirectory() / "paidOrders.json",
              fmt::format(R"([{{"id": {}, "playerId": {}, "groupId": {}, "productId": "{}", "priceLevel": 2,
                               "transactionId": "paid before the update"}}])",
                          order, game.account().id, game.account().groupId,
                          game.app().catalog.iapData.products(catalog::Store::Google)[1].id));
    game.restart();
    logInAgain(game);
    // Only the login's diamond is added, as the server no longer knows the order. The payment
    // leaves the book after this one refusal, otherwise each later start would send it again and
    // show the popup again.
    EXPECT_EQ(diamonds(game), before + 1);
    EXPECT_THAT(game.app().services.payments.items(), IsEmpty()) << "let go";
    EXPECT_EQ(game.popupText(), game.app().language["Err_order"]);
    game.tap("popup.okBtn");
    game.restart();
    logInAgain(game);
    EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(1));
}

TEST(Store, ASlowCheckOutlastsAQuitAndAPurchaseOfTheSameProduct) {
    Driver game(regular("apple"));
    const int before = diamonds(game);
    // The first check takes five seconds and is cut short by the restart, so nothing has been
    // credited when the second run begins.
    game.network().replace("verifyReceipt", genuineReceipt, 5000);
    buy(game, "tile[4]");
    // The kept payment is checked again as the game starts.
    game.network().replace("verifyReceipt", genuineReceipt, 4000);
    game.restart();
    logInAgain(game);
    game.gotoScene("SceneVip");
    // The second check needs four seconds and the login has used about two, so this cancelled
    // purchase falls into the middle of it. It concerns the same product and must not take the
    // kept payment with it. Three more seconds let the check finish.
    buy(game, "tile[4]", "btn_cancel");
    game.wait(3000);
    game.gotoScene("SceneMenu");
    EXPECT_EQ(diamonds(game), before + 220 + 1);
    EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(1));
}

TEST(Store, APaymentGoesToThePlayerWhoPaidWhoeverIsLoggedIn) {
    Driver game(regular("apple"));
    const int before = diamonds(game);
    const server::SampleAccount other = game.accounts().create(SampleStage::Mid, "Wren");
    // The failed check leaves the payment uncredited in the book, still belonging to the first
    // player when the second one logs in.
    game.network().fail("verifyReceipt");
    buy(game, "tile[4]");
    game.network().replace("verifyReceipt", genuineReceipt, 5000);
    game.restart();
    logInAs(game, other);
    const int othersBefore = diamonds(game);
    game.gotoScene("SceneVip");
    // The second player opens and cancels an order for the same product, so a payment matched by
    // its product alone would go to the wrong player.
    buy(game, "tile[4]", "btn_cancel");
    game.wait(45'000);
    EXPECT_EQ(diamonds(game), othersBefore);
    // Even with the receipt checked, the credit waits for its payer and is not sent under another
    // login.
    EXPECT_THAT(game.network().requests("/purchase?"), IsEmpty());

    logInAgain(game);
    EXPECT_EQ(diamonds(game), before + 220 + 1);
    EXPECT_THAT(game.texts(), Contains(game.app().language["purchase_arrived"]));
}

TEST(Store, ACreditAnsweredAfterAnotherPlayerLogsInIsHisOwnStill) {
    Driver game(regular());
    const int before = diamonds(game);
    const server::SampleAccount other = game.accounts().create(SampleStage::Mid, "Wren");
    // The answer needs three seconds, and the other player logs in before it arrives. It carries
    // the payer's figures, so it must not be written into a mirror that now shows someone else.
    game.network().delay("/purchase?", 3000);
    buy(game, "tile[4]");
    logInAs(game, other);
    const int othersBefore = diamonds(game);
    game.wait(5000);
    EXPECT_EQ(diamonds(game), othersBefore);
    // The player's id is compared as well, since two players could happen to have equal diamonds.
    EXPECT_EQ(game.app().serverData.general.playerId, game.stored().general.playerId);

    logInAgain(game);
    EXPECT_EQ(diamonds(game), before + 220 + 1);
}

TEST(Store, NothingIsBoughtWhileThePaymentCouldNotBeKept) {
    Driver game(regular());
    // In the book's place, as on a full disk: a payment taken now would be lost with a quit before its confirmation.
    std::filesystem::create_directories(game.app().engine.documentsDirectory() / "unfinishedPayments.json");
    game.tap("tile[4]");
    EXPECT_THAT(game.texts(), Contains(game.app().language["purchase_not_kept"]));
    // The book is tried before the store is called, so the player is not asked for money that
    // could not be accounted for.
    EXPECT_THAT(game.app().services.calls.entries(), Not(Contains(HasSubstr("store.purchase"))));
}

TEST(Store, EveryPaymentThatCanStillBeReadInACutBookIsCredited) {
    Driver game(regular());
    const int before = diamonds(game);
    buy(game, "tile[4]", "btn_late");
    // Lets the first purchase's wait run out before the next tile is tapped.
    game.wait(31'000);
    buy(game, "tile[3]", "btn_late");
    const std::filesystem::path book = game.app().engine.documentsDirectory() / "unfinishedPayments.json";
    const std::string text = readFile(book);
    ASSERT_EQ(UnfinishedPayments(book).items().size(), 2U);
    // Cut off after the second payment, as by a disk that failed in the middle of a write.
    writeFile(book, text.substr(0, text.rfind('}') + 1));
    game.restart();
    logInAgain(game);
    EXPECT_EQ(diamonds(game), before + 220 + 100 + 1);
    EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(2));
    // The damaged text is set aside unchanged under another name before the book is written anew.
    EXPECT_EQ(readFile(book.string() + ".unreadable1"), text.substr(0, text.rfind('}') + 1));
}

TEST(Store, APaymentTakenWhileTheBookCannotBeWrittenWaitsForRoomAndIsCreditedOnce) {
    struct Case {
        const char* choice;
        bool quitsBeforeRoom;
    };
    for (const auto& [choice, quitsBeforeRoom] :
         {Case{"btn_pay", false}, Case{"btn_pay", true}, Case{"btn_late", true}}) {
        SCOPED_TRACE(fmt::format("{} {}", choice, quitsBeforeRoom));
        Driver game(regular());
        const int before = diamonds(game);
        const std::filesystem::path book = game.app().engine.documentsDirectory() / "unfinishedPayments.json";
        game.tap("tile[4]");
        // The book was checked when the purchase began; now the disk is full, as far as the book can tell.
        std::filesystem::remove(book);
        // A directory under the book's name makes each write to it fail, and removing it later
        // stands for room on the disk.
        std::filesystem::create_directory(book);
        game.tap(choice);
        game.wait(3000);
        if (choice == std::string_view("btn_pay")) {
            EXPECT_THAT(game.texts(), Contains(game.app().language["purchase_not_saved"]));
            EXPECT_EQ(diamonds(game), before) << "not credited while a quit would lose what it has done";
            // As long as the store has not been told that the purchase is finished, it can hand
            // the payment over again after a quit.
            EXPECT_THAT(game.app().services.calls.entries(), Not(Contains("store.finish(purchased)")));
            game.tap("alert.button0");
        }
        if (quitsBeforeRoom) {
            game.restart();
        }
        std::filesystem::remove(book);
        game.wait(4000);
        // After a restart nobody is logged in, so the most that can happen within four seconds is
        // that the payment reaches the book. Without one the player is still there and is credited
        // at once.
        if (quitsBeforeRoom) {
            EXPECT_EQ(UnfinishedPayments(book).items().size(), 1U) << "on the disk within seconds";
        } else {
            EXPECT_EQ(diamonds(game), before + 220) << "credited within seconds";
        }
        logInAgain(game);
        EXPECT_EQ(diamonds(game), before + 220 + 1);
        // A second start shows that the payment was settled for good: the login adds its one
        // diamond, and no second request goes out.
        game.restart();
        logInAgain(game);
        EXPECT_EQ(diamonds(game), before + 220 + 2);
        EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(1));
    }
}

TEST(Store, APaymentThatNeitherTheBookNorTheStoreCanKeepIsNotTaken) {
    for (const char* choice : {"btn_pay", "btn_late"}) {
        SCOPED_TRACE(choice);
        Driver game(regular());
        const int before = diamonds(game);
        const std::filesystem::path directory = game.app().engine.documentsDirectory();
        // The tap comes before the files are blocked, because the purchase would not begin with a
        // book that already failed.
        game.tap("tile[4]");
        // The whole data directory fills before the sheet is answered: the store's own file cannot be written either.
        for (const char* file : {"unfinishedPayments.json", "storeHeldPayments.json"}) {
            std::filesystem::remove(directory / file);
            std::filesystem::create_directory(directory / file);
        }
        game.tap(choice);
        EXPECT_THAT(game.texts(), Contains(game.app().language["purchase_not_kept"]));
        // The two messages differ in meaning: here no payment was taken, while purchase_not_saved
        // is shown for one that was taken and waits for room.
        EXPECT_THAT(game.texts(), Not(Contains(game.app().language["purchase_not_saved"])));
        game.tap("alert.button0");
        game.restart();
        for (const char* file : {"unfinishedPayments.json", "storeHeldPayments.json"}) {
            std::filesystem::remove(directory / file);
        }
        logInAgain(game);
        // Passes the time at which a late confirmation would have come, to show that none is
        // pending. The one diamond is the login's.
        game.wait(41'000);
        EXPECT_EQ(diamonds(game), before + 1) << "nothing was bought";
        EXPECT_THAT(UnfinishedPayments(directory / "unfinishedPayments.json").items(), IsEmpty());
    }
}

TEST(Store, APurchaseDuringTheTutorialOutlastsTheReturnToItsCheckpoint) {
    for (const char* choice : {"btn_pay", "btn_late"}) {
        SCOPED_TRACE(choice);
        Driver game({.account = {}});
        Pupil pupil(game);
        pupil.logIn();
        pupil.awaitStep();
        pupil.follow();
        // The purchase is made from within the running tutorial, where the player has no progress
        // saved beyond the start of the stage.
        game.tap("top.diamond");
        const int before = diamonds(game);
        buy(game, "tile[4]", choice);
        // Each full load in the tutorial puts the player back where its stage began.
        game.restart();
        pupil.logIn();
        game.wait(3000);
        // The pupil logs in without the extra diamond of logInAs, so the pack's 220 are the whole
        // difference. They must survive although the rest of the player is put back.
        EXPECT_EQ(game.stored().general.diamonds, before + 220);
        EXPECT_EQ(game.stored().general.isVip, 1);
        EXPECT_TRUE(game.stored().general.isHelp);
        EXPECT_THAT(UnfinishedPayments(game.app().engine.documentsDirectory() / "unfinishedPayments.json").items(),
                    IsEmpty());
    }
}

TEST(Store, ThePracticeSheetOpensOverAPromptOpenedWhileItsOrderWasPrepared) {
    Driver game(regular());
    const int before = diamonds(game);
    // Preparing the order takes 1.5 seconds, so the back key finds no sheet yet and opens its
    // prompt. The sheet then has to appear above that prompt, or btn_pay could not be reached.
    game.network().delay("purchase/", 1500);
    game.tap("tile[4]");
    game.key(Key::Back);
    game.wait(2000);
    game.tap("btn_pay");
    // The prompt answers as soon as nothing lies above it, and the credit follows.
    EXPECT_EQ(game.popupText(), game.app().language["existmsg"]);
    game.tap("popup.cancelBtn");
    game.wait(1000);
    EXPECT_EQ(diamonds(game), before + 220);
}

TEST(Store, TheBackKeyOpensNoPromptBeneathThePracticeSheet) {
    Driver game(regular());
    const int before = diamonds(game);
    game.tap("tile[4]");
    // Here the sheet is already open when the key is pressed. The key must not open a prompt, and
    // the sheet must remain for the payment.
    game.key(Key::Back);
    game.tap("btn_pay");
    game.wait(1000);
    EXPECT_NE(game.popupText(), game.app().language["existmsg"]);
    EXPECT_EQ(diamonds(game), before + 220);
}

TEST(Store, APurchaseHandedOverAtEveryStartIsAnnouncedOnce) {
    DriverOptions options = regular();
    options.settings.services.flurry = {.androidAppId = "test", .iosAppId = "test"};
    Driver game(options);
    const int before = diamonds(game);
    buy(game, "tile[4]", "btn_late");
    int announced = 0;
    for (int start = 1; start <= 3; ++start) {
        // At the login screen the payment waits for its payer, and is handed over again at the next start.
        game.restart();
        game.wait(2000);
        // Adds up the purchase events over all three starts, so a payment that is announced anew
        // each time it is handed over would give 3 instead of 1.
        announced += std::ranges::count_if(game.app().services.calls.entries(), [](const std::string& call) {
            return call.starts_with("logEvent(BuyDiamond");
        });
    }
    EXPECT_EQ(announced, 1);
    logInAgain(game);
    EXPECT_EQ(diamonds(game), before + 220 + 1);
}

TEST(Store, EveryBuildPaysThroughItsOwnStore) {
    for (const auto& [store, call] : {std::pair{"apple", "receipt.check()"},
                                      {"amazon", "amazon.notifyFulfillment"},
                                      {"chinaHuawei", "purchase()"},
                                      {"chinaEmpty", "purchase()"}}) {
        SCOPED_TRACE(store);
        Driver game(asItComes(store));
        const int before = diamonds(game);
        // Channel builds have their first pack at tile[1], the others at tile[3], after the tiles
        // for video, offers and codes. It brings 100 diamonds in each build.
        const std::string firstProduct = game.app().re.isChannelBuild() ? "tile[1]" : "tile[3]";
        const std::string unit = store == std::string_view("chinaHuawei") ? "¥" : game.app().language["money_unit"];
        EXPECT_EQ(game.text(firstProduct + ".price"), unit + (game.app().re.isChina ? "5" : "0.99"));
        buy(game, firstProduct);
        EXPECT_EQ(diamonds(game), before + 100);
        EXPECT_THAT(game.app().services.calls.entries(), Contains(HasSubstr(call)));
    }

    Driver game(regular("chinaHuawei"));
    ChannelOrder order;
    // This hook only records the order that the channel would receive and never answers, so the
    // test can read it without a purchase being completed.
    game.app().services.standIns.hooks.channelPurchase = [&order](const SaleListener&, const std::string& text) {
        order = protocol::fromText<ChannelOrder>(text);
    };
    EXPECT_EQ(game.text("tile[1].price"), "¥5");
    game.tap("tile[1]");
    // The channel gets the amount with two decimals although the tile shows a plain ¥5, and the
    // order carries the id that the server gave out.
    EXPECT_EQ(order.moneyAmount, "5.00");
    EXPECT_EQ(order.appOrderId, game.app().serverData.orderId.value());
}

TEST(Store, AnUncheckedAppleReceiptIsKeptAndCreditedAtTheNextStart) {
    Driver game(regular("apple"));
    const int before = diamonds(game);
    game.network().fail("verifyReceipt");
    buy(game, "tile[3]");
    EXPECT_FALSE(game.isShown("alert")) << "the player is not asked to pay again";
    // A cancelled purchase of the same pack must leave the kept payment alone.
    buy(game, "tile[3]", "btn_cancel");

    game.tap("tile[0]");
    EXPECT_FALSE(game.app().loading.isShown()) << "this build has no video";

    game.network().replace("verifyReceipt", genuineReceipt);
    game.restart();
    logInAgain(game);
    EXPECT_EQ(diamonds(game), before + 100 + 1);
}

TEST(Store, TheActivityIndicatorGoesOffWhenAnEarlierPurchasesCheckAnswers) {
    Driver game(regular("apple"));
    constexpr double checkMs = 5000;
    game.network().replace("verifyReceipt", genuineReceipt, checkMs);
    buy(game, "tile[4]");
    EXPECT_FALSE(game.isShown("activityIndicator"));
    // This sheet is left unanswered, so the indicator can only go off because the check of the
    // first purchase has answered. That check was started 200 ms earlier and is over within the
    // wait.
    game.tap("tile[5]");
    EXPECT_TRUE(game.isShown("activityIndicator"));
    game.wait(checkMs);
    EXPECT_FALSE(game.isShown("activityIndicator"));
}

TEST(Store, VideoAndOfferWallPayWhenTheirBoxCloses) {
    Driver game(regular());
    const protocol::General before = game.stored().general;
    // A video closed early pays nothing and shows an apology. The next one runs to its end and
    // pays five diamonds when its box is closed.
    buy(game, "tile[0]", "btn_close");
    EXPECT_THAT(game.texts(), Contains("Sorry"));
    game.tap("alert.button0");
    game.tap("tile[0]");
    closeBox(game);
    EXPECT_EQ(diamonds(game), before.diamonds + 5);
    buy(game, "tile[1]", "smith.btn_take");
    closeBox(game);
    EXPECT_EQ(game.stored().general.coins, before.coins + 2000);
}

TEST(Store, CodesAreFreeOrPaidOrRefused) {
    Driver game(regular());
    redeem(game, "WRENNA");
    closeBox(game);
    EXPECT_THAT(game.network().last("/redeem").body, HasSubstr("hero2_soul"));
    game.restart();
    logInAgain(game);
    game.gotoScene("SceneVip");
    // The same code in small letters, after a restart, is still recognised as used.
    redeem(game, "wrenna");
    EXPECT_THAT(game.texts(), Contains(game.app().language["ALREADY_REDEEMED"]));
    game.tap("alert.button0");

    const int before = diamonds(game);
    redeem(game, "PATRON");
    EXPECT_EQ(game.text("rewards.diamond"), "x 1,000");
    closeBox(game);
    EXPECT_EQ(diamonds(game), before + 1000);
    // A paid code counts as a purchase: its 1,000 diamonds move the VIP progress from 10,000 to
    // 11,000.
    EXPECT_EQ(game.text("progress"), "11,000");

    StandInContext& standIns = game.app().services.standIns;
    // Answers with a gift that holds nothing but a reference. Even without a reward to show, the
    // loading indicator has to be taken down.
    standIns.hooks.redeemCode = [](const GiftListener& listener, const std::string&) { listener({.reference = "x"}); };
    redeem(game, "EMPTY");
    EXPECT_FALSE(game.app().loading.isShown());
}

TEST(Vip, EveryPageSaysWhatTheServerGrantsEachDay) {
    const server::Tables tables(resourceDirectory());
    ui::Language language(resourceDirectory());
    const std::regex number("[0-9]+");
    for (const std::string_view name : ui::languageNames) {
        language.set(name);
        for (int level = 0; level <= catalog::maxVipLevel; ++level) {
            const std::string page = language[fmt::format("vip_{}", level)];
            std::vector<int> promised;
            // Takes every number on the page in reading order. The texts must therefore name the
            // six amounts in the order of the list below and contain no other digits, in each
            // language.
            for (auto match = std::sregex_iterator(page.begin(), page.end(), number); match != std::sregex_iterator();
                 ++match) {
                promised.push_back(std::stoi(match->str()));
            }
            const server::Privileges& granted = tables.privileges(level);
            const std::vector<int> expected{
                granted.actionPurchases,          granted.coinPurchases, granted.eliteResets, granted.arenaRefills,
                catalog::dailyMineAttacks(level), granted.sweepTickets};
            EXPECT_EQ(promised, expected) << name << " VIP" << level;
        }
    }
}

TEST(Store, TheOldShopTradesDiamondsForCoins) {
    Driver game({.prepare = [](server::Player& player) { player.general.diamonds = 10'001; }, .scene = blankScene});
    const auto coins = game.stored().general.coins;
    game.showOverlay("iapOverlay");
    EXPECT_TRUE(game.isShown("page2"));
    game.tap("tag1");
    // The first tap spends 10,000 of the 10,001 diamonds on ten million coins. The second cannot
    // be paid with the one that is left, so an overlay opens and nothing more is taken.
    game.tap("page1.tile[0].upgradeBtn");
    game.tap("page1.tile[0].upgradeBtn");
    EXPECT_EQ(game.overlay(), "SceneOverlay_all");
    EXPECT_EQ(diamonds(game), 1);
    EXPECT_EQ(game.stored().general.coins, coins + 10'000'000);
}

TEST(Notification, IsScheduledForWhenTheActionPointsAreFull) {
    Driver game({.scene = blankScene});
    App& app = game.app();
    app.services.calls.clear();
    // With nothing missing, leaving the game schedules nothing, and coming back only cancels. With
    // 60 points missing the delay is 18000, which is 300 for each point, and the return cancels
    // that too.
    for (const int missing : {0, 60}) {
        app.serverData.general.actions = app.gameData.maxAP() - missing;
        app.engine.onSystem.emit(SystemEvent::Suspend);
        app.engine.onSystem.emit(SystemEvent::Resume);
    }
    EXPECT_THAT(
        app.services.calls.entries(),
        ElementsAre("notification.cancel()", HasSubstr("notification.schedule(18000,"), "notification.cancel()"));
}

} // namespace torvane::dev
