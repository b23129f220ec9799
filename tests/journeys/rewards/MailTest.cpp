/*
 * Journeys through the mailbox and its letters. A test fills the player's mail before the scene
 * opens, taps a row to read the letter and closes it with its button, which claims a reward if
 * there is one. The last test skips the list and opens letters of each type directly, to compare
 * their texts and the amounts they show.
 */
#include "journeys/Journey.h"

namespace torvane::dev {

namespace {

using protocol::MailType;

// The list is copied into the preparation, which runs only when the driver is built, after this
// function has returned.
DriverOptions mailbox(protocol::MailList mail) {
    return {.prepare = [mail](server::Player& player) { player.mail = mail; }, .scene = "SceneMail"};
}

protocol::Mail arenaReward() {
    return {
        .id = 71, .messageType = MailType::ArenaReward, .messageReward = {.coin = 5000, .diamond = 10, .pvpCoin = 50}};
}

} // namespace

TEST(Mailbox, ARewardIsClaimedAndASystemMessageStays) {
    Driver game(mailbox({arenaReward(), {.id = 72, .content = "Hello"}}));
    const int coins = game.stored().general.coins;
    game.tap("row[0]");
    // Three labels are joined without spaces: 5,000 coins, 10 diamonds and 50 arena coins.
    EXPECT_EQ(game.text("reward.coins") + game.text("reward.diamond") + game.text("reward.pvpcoins"), "5,0001050");
    game.tap("btn_ok");
    EXPECT_THAT(game.network().requests("id=71"), SizeIs(1));
    EXPECT_EQ(game.app().serverData.general.coins, coins + 5000);

    game.network().clearLog();
    // The claimed letter has left the list, so the system message has moved up to the first row.
    game.tap("row[0]");
    EXPECT_EQ(game.text("letter.message"), "Hello");
    game.tap("btn_ok");
    EXPECT_THAT(game.network().requests("message"), IsEmpty());
}

TEST(Mailbox, ARetryClaimsAfterTheLetterHasClosed) {
    Driver game(mailbox({arenaReward()}));
    const int coins = game.stored().general.coins;
    game.tap("row[0]");
    game.network().fail("id=71");
    game.tap("btn_ok");
    // The letter closes although its claim failed; the retry must not depend on it still being
    // open.
    EXPECT_EQ(game.overlay(), "");
    game.tap("popup.okBtn");
    EXPECT_EQ(game.app().serverData.general.coins, coins + 5000);
}

TEST(Mailbox, EachTypeHasItsOwnTextAndAmounts) {
    struct Case {
        protocol::Mail mail;
        std::string text;
        bool showsCoins;
        bool showsPvpCoins;
    };
    const Case cases[] = {
        {{.messageType = MailType::MineReward}, R"(drove off "a player")", false, true},
        {{.messageType = MailType::MineAttacked, .messageContent = "Grub"}, R"("Grub" broke)", false, false},
        {{.messageType = MailType::PurchaseReward, .messageReward = {.count = 200}}, "200 diamonds", true, false},
        {{.messageType = MailType::PurchaseNotice, .messageContent = "GET PVPCOINS, COINS, VIPBAGS"},
         "You have received Arena Coins, Coins, VIP gifts",
         false,
         false},
        {{.messageType = MailType{7}}, "", true, false},
    };
    Driver game(mailbox({}));
    EXPECT_TRUE(game.isShown("panel.empty"));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        game.showOverlay("MessageOverlay", each.mail);
        EXPECT_THAT(game.text("letter.message"), HasSubstr(each.text));
        EXPECT_EQ(game.isShown("reward.coins"), each.showsCoins);
        EXPECT_EQ(game.isShown("reward.pvpcoins"), each.showsPvpCoins);
        game.tap("btn_ok");
    }
}

} // namespace torvane::dev
