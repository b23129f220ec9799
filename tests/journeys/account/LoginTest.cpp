/*
 * Plays the account screens as a player would: guest and named registration, binding, the
 * drop-down of saved accounts, the choice of a server group and the first load of the game. A
 * Driver taps nodes by name and types, while the tests script its network, look into its request
 * log, and compare the state of the app with what the accounts hold. The helpers chain along the
 * usual path: fillIn commits a form, readAnnouncement closes the welcome on SceneChangeGroup, and
 * btn_start then loads the player. Many tests restart the game halfway, so what they check
 * afterwards must have come back from storage.
 */
#include "base/Digest.h"
#include "base/Strings.h"
#include "engine/Native.h"
#include "journeys/Journey.h"
#include "services/Services.h"
#include "shell/LoadingIndicator.h"
#include "shell/TopBar.h"
#include "shell/params/AccountParams.h"

namespace torvane::dev {

namespace {

using testing::ContainsRegex;
using testing::EndsWith;

// Types the values into the fields in the fixed order account, password, confirmation, then
// commits. Fewer values leave the later fields untouched, so a login form takes two and a
// registration three. A fourth would run past the end of the array.
void fillIn(Driver& game, std::initializer_list<std::string> values) {
    constexpr std::array fields{"account", "password", "confirmation"};
    auto field = fields.begin();
    for (const std::string& value : values) {
        game.tap(*field++);
        game.type(value);
    }
    game.tap("btn_commit");
}

/// Expects the popup of this language key, and closes it.
void dismiss(Driver& game, std::string_view key) {
    // An expectation and not an assertion, so a wrong text still lets the tap below close the
    // popup and the test go on.
    EXPECT_EQ(game.popupText(), game.app().language[key]);
    game.tap("popup.okBtn");
}

void readAnnouncement(Driver& game) {
    // A failed assertion returns from this helper alone; the calling test runs on, with the popup
    // still open.
    ASSERT_EQ(game.scene(), "SceneChangeGroup");
    EXPECT_THAT(game.popupText(), HasSubstr("Welcome"));
    game.tap("popup.okBtn");
}

// Ends on SceneChangeGroup with the announcement closed, from where btn_start loads the game.
void playAsGuest(Driver& game) {
    game.tap("gust");
    readAnnouncement(game);
}

// Goes to the login scene by itself, so it can be called from wherever the last step ended, also
// several times in a loop. It ends on SceneChangeGroup, like playAsGuest.
void registerAs(Driver& game, const std::string& name) {
    game.gotoScene("SceneLogin");
    game.tap("btn_zhuce");
    fillIn(game, {name, "pw", "pw"});
    readAnnouncement(game);
}

void expectInGame(Driver& game) {
    EXPECT_TRUE(game.app().serverData.isLoaded);
    // A new player goes on from the menu to the prologue.
    EXPECT_THAT(game.app().scenes.history(), Contains(testing::Field(&SceneWrapper::Entry::name, "SceneMenu")));
}

TEST(Login, TheClockIsAskedQuietlyUntilTheServerIsUp) {
    Driver game({.account = {}});
    game.network().isDown = true;
    game.restart();
    // Drops the requests of the start, so the counts below cover the two waits alone.
    game.network().clearLog();
    game.wait(4100);
    EXPECT_THAT(game.network().requests("auth/time"), SizeIs(2));
    EXPECT_EQ(game.popupText(), "");
    game.network().isDown = false;
    // The count goes from 2 to 3 in twice the time: one answered request ends the asking.
    game.wait(8000);
    EXPECT_THAT(game.network().requests("auth/time"), SizeIs(3));
}

TEST(Login, ANewPlayerGetsInAsAGuest) {
    Driver game({.account = {}});
    // ElementsAre wants the whole history, so the login scene must be the only one opened so far.
    EXPECT_THAT(game.app().scenes.history(), ElementsAre(testing::Field(&SceneWrapper::Entry::name, "SceneLogin")));
    EXPECT_FALSE(game.app().serverData.isLoaded);
    EXPECT_FALSE(game.app().topBar.isVisible);
    EXPECT_EQ(game.text("version"), "Version 133");
    EXPECT_EQ(game.text("userName"), "");
    EXPECT_FALSE(game.isShown("bangding"));
    game.network().clearLog();
    // Without a saved account the button is refused on the spot; the empty request log shows that
    // the server was not asked.
    game.tap("btn_denglu");
    dismiss(game, "register_msg");
    EXPECT_THAT(game.network().requests(), IsEmpty());

    playAsGuest(game);
    // The body is compared as text, so the order of its keys counts too. A guest registers with
    // type 3, while the binding in the next test sends type 1.
    EXPECT_EQ(game.network().last("auth/regist").body, R"({"accountType":3,"channelCode":"01"})");
    // The last request of all is the login, so it must have followed the registration without
    // another tap.
    EXPECT_THAT(game.network().last().url, ContainsRegex(R"(auth/login\?code=.+&channelCode=01$)"));
    EXPECT_EQ(game.text("groupname"), " Highmoor");
    game.tap("btn_start");
    expectInGame(game);
    // A guest who has played is not entered among the saved users.
    EXPECT_THAT(game.app().game.users, IsEmpty());
}

TEST(Login, AGuestBindsAfterARestartAndKeepsItsGame) {
    Driver game({.account = {}, .usesHttp = true});
    playAsGuest(game);
    game.tap("btn_start");
    // Read after btn_start, because the load is what fills serverData. Both values are kept to
    // compare with the game after its restarts.
    const protocol::Id playerId = game.app().serverData.general.playerId;
    const std::string guestName = game.app().game.account.userName;
    game.app().api.account.logout();
    game.restart();

    EXPECT_THAT(game.text("gust"), EndsWith("(" + guestName + ")"));
    // The button that refuses a player without an account opens the binding form when a guest is
    // remembered.
    game.tap("btn_denglu");
    ASSERT_EQ(game.scene(), "SceneBinding");
    fillIn(game, {"alice", "pw", "pw"});
    // The password travels as its MD5 digest in hex, not as typed. Doubled braces are fmt's way to
    // write a single one.
    EXPECT_EQ(
        game.network().last("auth/update").body,
        fmt::format(R"({{"accountType":1,"bindingname":"alice","id":{},"password":"{}"}})", playerId, md5Hex("pw")));
    readAnnouncement(game);
    game.restart();

    // Only the name may stand in the saved file, not the digest or the token. Yet the login below
    // goes through without typing a password.
    const std::string saved = readFile(game.app().engine.documentsDirectory() / "Game.json");
    EXPECT_THAT(saved, testing::AllOf(HasSubstr("alice"), Not(HasSubstr(md5Hex("pw"))),
                                      Not(HasSubstr(game.app().game.account.token))));
    EXPECT_EQ(game.text("userName"), "alice");
    EXPECT_FALSE(game.isShown("gust"));
    game.tap("btn_denglu");
    readAnnouncement(game);
    game.tap("btn_start");
    // The bound account has the player id that the guest had, so the game was carried over and not
    // begun anew.
    EXPECT_EQ(game.app().serverData.general.playerId, playerId);
}

TEST(Login, AnotherPlayersTokenAndAForgedBindingAreRefused) {
    Driver game({.account = {}, .usesHttp = true});
    playAsGuest(game);
    const protocol::Id victim = game.app().game.account.userId;
    registerAs(game, "mallory");
    // The second account now carries the guest's id beside its own token, so the binding and the
    // load that follow are both made with a pair that does not match.
    game.app().game.account.userId = victim;
    // The callback for success is the failure of the test. settle lets the answer come in before
    // the popup is closed.
    game.app().api.account.updateAccount("stolen", md5Hex("x")).send({}, [] { FAIL(); });
    game.settle();
    game.tap("popup.okBtn");
    // Opens the start screen directly with the present group, to try the load as well: it ends in
    // Err_1 and back on the login scene.
    game.gotoScene("SceneChangeGroup", ChangeGroupParams{game.app().game.account.groupId});
    readAnnouncement(game);
    game.tap("btn_start");
    dismiss(game, "Err_1");
    EXPECT_EQ(game.scene(), "SceneLogin");
}

TEST(Login, TheFormsCheckWhatWasTyped) {
    // One letter more than the forms accept: 18 are refused below, and substr(1), which leaves 17,
    // goes through.
    const std::string longName(18, 'a');
    for (const char* form : {"SceneRegister", "SceneBinding"}) {
        Driver game({.account = {}});
        game.gotoScene(form);
        game.network().clearLog();
        // The password field must be out of sight while the popup is up; dismiss then closes it,
        // so the next values find the form again.
        const auto expectRefusal = [&game](std::initializer_list<std::string> values, std::string_view key) {
            fillIn(game, values);
            EXPECT_FALSE(game.isShown("password"));
            dismiss(game, key);
        };
        // The order of the checks shows in inputs with two mistakes. The empty name comes before
        // the unequal passwords, and these before the long name: the same 18 letters give
        // password_error with a and b, but error_username with a and a.
        expectRefusal({"", "a", "b"}, "enter_username");
        expectRefusal({longName, "a", "b"}, "password_error");
        expectRefusal({"bob", "", ""}, "password_error");
        expectRefusal({longName, "a", "a"}, "error_username");
        // Six characters of three UTF-8 bytes each make 18 bytes, so the limit counts bytes and
        // not characters.
        expectRefusal({"六个汉字太长", "a", "a"}, "error_username");
        EXPECT_THAT(game.network().requests(), IsEmpty());
        fillIn(game, {longName.substr(1), "a", "a"});
        // The log was cleared after the form opened and the refusals added nothing, so the first
        // entry belongs to this commit.
        EXPECT_THAT(game.network().requests().at(0).body, HasSubstr(longName.substr(1)));
    }
}

TEST(Login, AWrongPasswordLeavesTheFormReadyForAnotherTry) {
    Driver game({.account = {}});
    const auto rowan = game.accounts().create(SampleStage::Mid);
    game.tap("Account");
    // An empty password is refused with a text of its own, and the form stays open for the next
    // try.
    fillIn(game, {rowan.userName, ""});
    dismiss(game, "enter_pass");
    fillIn(game, {rowan.userName, "wrong"});
    // The wording is left open here; it matters only that the player is told something and that
    // the account stays unregistered.
    EXPECT_NE(game.popupText(), "");
    EXPECT_FALSE(game.app().game.account.isRegistered());
    game.tap("popup.okBtn");
    // Only the password is entered again, and Enter commits in place of the button. The login can
    // succeed only if the form kept the name and the wrong password does not stand before the new
    // one.
    game.tap("password");
    game.type(rowan.password);
    game.key(Key::Enter);
    readAnnouncement(game);
    EXPECT_EQ(game.app().game.account.userId, rowan.id);
}

TEST(Login, TheDropDownLogsInAndForgetsSavedAccounts) {
    Driver game({.account = {}});
    // Rows follow the order of registration. As bob is the beginning of bobby, a deletion that
    // matched on part of a name would take both.
    for (const char* name : {"bobby", "bob", "carol", "dave"}) {
        registerAs(game, name);
    }
    game.restart();
    game.tap("btn_xiala");
    // The rows close up after a deletion: without bobby the list is bob, carol, dave, so row2 is
    // now carol, and bob and dave remain. If the rows kept their numbers, carol and dave would be
    // left.
    game.tap("row1.delete");
    game.tap("row2.delete");
    EXPECT_EQ(game.text("row1") + "," + game.text("row2") + "," + game.text("row3"), "bob,dave,Other Account");
    game.tapAt({300, 300});
    EXPECT_FALSE(game.isShown("xiala"));

    game.restart();
    // The deletions were saved too, not just taken off the open list.
    EXPECT_THAT(game.app().game.users, SizeIs(2));
    game.tap("btn_xiala");
    game.tap("row1");
    EXPECT_EQ(game.app().game.account.userName, "bob");
}

TEST(Login, TheDropDownsRowsStandFortyPointsApartWithTheirNamesBlackAndCentred) {
    constexpr double rowHeight = 40;
    Driver game({.account = {}});
    for (const char* name : {"bob", "carol"}) {
        registerAs(game, name);
    }
    game.gotoScene("SceneLogin");
    game.tap("btn_xiala");
    const Box list = game.node("xiala.list").contentBounds();
    // Two saved accounts and the row for another account make three.
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        const auto& name = game.node<ui::Label>(fmt::format("row{}.name", row));
        // A row's position is its centre, so row 1 stands 20 points below the top of the list, row
        // 2 at 60 and row 3 at 100.
        EXPECT_EQ(game.node(fmt::format("row{}", row)).localToContent().y, list.top + (row - 0.5) * rowHeight);
        EXPECT_EQ(name.contentBounds().centre().x, list.centre().x);
        EXPECT_EQ(name.style.size, 28);
        EXPECT_EQ(name.style.color, Color::black());
    }
}

TEST(Login, OnlyATouchThatNoControlTakesClosesTheDropDown) {
    Driver game({.account = {}});
    game.tap("btn_xiala");
    // The button takes this touch and answers it with its popup, so the drop-down stays open.
    game.tap("btn_denglu");
    dismiss(game, "register_msg");
    EXPECT_TRUE(game.isShown("xiala"));
    // The list takes a touch below its rows, as it scrolls.
    const Box list = game.node("xiala.list").contentBounds();
    game.tapAt({list.centre().x, list.bottom - 10});
    EXPECT_TRUE(game.isShown("xiala"));
    // The panel around the list is no control.
    const Box panel = game.node("xiala.xialabg").contentBounds();
    // Halfway between the left edges of the panel and of the list: on the panel, but beside the
    // list.
    game.tapAt({(panel.left + list.left) / 2, list.centre().y});
    EXPECT_FALSE(game.isShown("xiala"));
}

TEST(Login, AGuestThatPaidLateIsOfferedUntilItsPaymentIsCreditedToItAlone) {
    Driver game({.account = {}});
    playAsGuest(game);
    game.tap("btn_start");
    // Past the tutorial, whose every load would take the player back to its checkpoint, before the order.
    game.edit([](server::Player& player) { player.general.isHelp = player.general.firstPurchase = false; });
    // A copy, because the registrations below replace the account in the game.
    const AccountRecord guest = game.app().game.account;
    const int guestsDiamonds = game.accounts().player(guest.userId).general.diamonds;
    game.gotoScene("SceneVip");
    game.tap("tile[4]");
    game.tap("btn_late");
    // Leaves before the late payment has come in, so it must wait through the sessions of the
    // other accounts.
    game.restart();
    std::vector<protocol::Id> named;
    for (const char* name : {"carol", "dave"}) {
        registerAs(game, name);
        game.tap("btn_start");
        // Gives a payment that was credited to the wrong account time to arrive in each session.
        game.wait(3000);
        named.push_back(game.app().game.account.userId);
        game.restart();
    }
    // Taken from the first account and compared with both at the end. Since both are new and
    // played alike, a payment credited to one of them would show as a difference, even if it came
    // before this line.
    const int namedDiamonds = game.accounts().player(named[0]).general.diamonds;
    // The guest is remembered by name while its payment is open; its password and token may not
    // appear in any file of the directory.
    EXPECT_THAT(readFile(game.app().engine.documentsDirectory() / "Game.json"), HasSubstr(guest.userName));
    for (const auto& file : std::filesystem::directory_iterator(game.app().engine.documentsDirectory())) {
        EXPECT_THAT(readFile(file), testing::AllOf(Not(HasSubstr(guest.password)), Not(HasSubstr(guest.token))))
            << file;
    }

    game.tap("btn_xiala");
    EXPECT_EQ(game.text("row3"), guest.userName);
    // The row has no delete button as long as the payment is owed, or the way to collect it could
    // be lost.
    EXPECT_FALSE(game.isShown("row3.delete"));
    game.tap("row3");
    readAnnouncement(game);
    game.tap("btn_start");
    game.wait(3000);
    EXPECT_EQ(game.accounts().player(guest.userId).general.diamonds, guestsDiamonds + 220);
    for (const protocol::Id other : named) {
        EXPECT_EQ(game.accounts().player(other).general.diamonds, namedDiamonds);
    }
    // The purchase is uploaded once, although five sessions could have sent it.
    EXPECT_THAT(game.network().requests("/purchase?"), SizeIs(1));

    game.restart();
    game.tap("btn_xiala");
    // Once credited, the guest is gone from the list and the third row offers another account
    // again.
    EXPECT_EQ(game.text("row1") + "," + game.text("row2") + "," + game.text("row3"), "carol,dave,Other Account");
}

TEST(Groups, AChangeIsStoredBeforeTheLoadAndNotWhenItFails) {
    Driver game({.account = {}});
    playAsGuest(game);
    const AccountRecord before = game.app().game.account;
    // The groups leave out fields on purpose: B has neither a user count nor a status and can
    // still be chosen, while C is closed by its false status.
    game.network().answer("auth/area",
                          R"([{"id": 1, "groupName": "A", "userCount": 1001, "hot": 1}, {"id": 2, "groupName": "B"},
                                           {"id": 3, "groupName": "C", "status": false}])");
    game.tap("changegroup");
    EXPECT_THAT(game.texts(),
                testing::IsSupersetOf({"Servers 1-3", "001  A        Crowded   Crowded", "003  C      Closed"}));
    // The closed group answers with a message and leaves the list open, so row2 can be tapped
    // next.
    game.tap("row3");
    dismiss(game, "weihu_msg");
    game.tap("row2");
    readAnnouncement(game);

    // The choice of group 2 is uploaded at btn_start, before the load. When that is refused, the
    // account keeps its old group, but the screen keeps the choice, so the second tap of btn_start
    // stores it and loads.
    game.network().refuse("auth/update", "");
    game.tap("btn_start");
    game.tap("popup.okBtn");
    EXPECT_EQ(game.app().game.account.groupId, before.groupId);
    game.tap("btn_start");
    expectInGame(game);
    EXPECT_EQ(game.app().serverData.general.groupId, 2);
    // The answer gave group B no address, so the account keeps the one it had.
    EXPECT_EQ(game.app().game.account.serverIP, before.serverIP);
}

TEST(Groups, TheListIsLeftBackToTheStartScreenWhenItDoesNotCome) {
    Driver game({.account = {}});
    playAsGuest(game);
    game.network().refuse("auth/area", "");
    game.tap("changegroup");
    game.tap("popup.okBtn");
    EXPECT_EQ(game.scene(), "SceneGroup");
    EXPECT_FALSE(game.isShown("row1"));
    // Back leads to SceneChangeGroup, as readAnnouncement asserts, and the game can be started
    // from there without a list.
    game.tap("btn_back");
    readAnnouncement(game);
    game.tap("btn_start");
    expectInGame(game);
}

TEST(Groups, MaintenanceAndAHangingServerKeepThePlayerOut) {
    Driver game({.account = {}});
    playAsGuest(game);
    // Set in the client alone: the start is refused there, before a request for the player goes
    // out.
    game.app().game.account.serverstatus = false;
    game.tap("btn_start");
    dismiss(game, "Err_9");
    EXPECT_THAT(game.network().requests("users/"), IsEmpty());

    game.app().game.account.serverstatus = true;
    game.network().drop("/all");
    game.tap("btn_start");
    // Brackets the time limit of a request that gets no answer: loading still shows after 12.5
    // seconds and is gone after 13.1.
    game.wait(12'500);
    EXPECT_TRUE(game.app().loading.isVisible);
    game.wait(600);
    EXPECT_FALSE(game.app().loading.isVisible);
    dismiss(game, "network_error");
    EXPECT_EQ(game.scene(), "SceneLogin");
}

TEST(AccountLoad, ANewerVersionIsOfferedButNeverBlocks) {
    for (const std::string button : {"okBtn", "cancelBtn"}) {
        Driver game({.account = {}});
        playAsGuest(game);
        bool hasOpenedStore = false;
        // Declared after the flag that the listener writes to, so it is destroyed before it.
        const Lifetime test;
        game.app().engine.native().onOpenUrl.connect(test, [&](const std::string&) { hasOpenedStore = true; });
        // Loads once to get a genuine answer, which is then replayed with 134 in place of 133. The
        // pattern holds a backslash before the quote because the data stands in the body as
        // escaped JSON.
        game.app().api.users.getServerData().send();
        game.settle();
        game.network().replace("/all",
                               replaceAll(game.network().last().response.body, R"(version\":133)", R"(version\":134)"));
        game.tap("btn_start");
        EXPECT_EQ(game.popupText(), game.app().language["Err_8"]);
        game.tap(button);
        expectInGame(game);
        EXPECT_EQ(hasOpenedStore, button == "okBtn");
    }
}

TEST(AccountLoad, APushedGiftIsShownAndCredited) {
    Driver game({.scene = "SceneLogin"});
    game.tap("btn_denglu");
    readAnnouncement(game);
    game.tap("btn_start");
    const int coins = game.stored().general.coins;
    // Called directly, in place of a push that arrives while the player is in the game.
    const GiftListener& push = game.app().services.standIns.pushListener;

    // A gift without coins is told in a native alert and opens no overlay, unlike the coins below,
    // which wait in box_rewards for a touch.
    push({.reference = "APPGRATIS1", .removeAds = true});
    EXPECT_EQ(game.app().engine.native().alert()->message,
              "Congrats! You've unlocked the Ad-free version. thanks to AppGratis.");
    game.app().engine.native().chooseAlertButton(0);
    EXPECT_EQ(game.overlay(), "");

    push({.reference = "spring", .coinsAmount = 500});
    game.waitFor("box_rewards");
    game.wait(1000);
    game.tapAt({568, 320});
    EXPECT_EQ(game.stored().general.coins, coins + 500);
}

TEST(ChannelBuild, LogsInByItselfOnlyAtStartUp) {
    Driver game({.account = {}, .settings = {.device = {.targetAppStore = "chinaHuawei"}}});
    // Nothing has been tapped yet: at start-up the channel login runs by itself.
    game.waitFor("SceneChangeGroup");
    EXPECT_THAT(game.app().services.calls.entries(), Contains("channelLogin(with keys)"));
    readAnnouncement(game);

    ChannelLoginResult result{.channelCode = "20", .status = "repeatLogin"};
    // The hook holds the result by reference, so the assignment further down changes its answer
    // without a new hook.
    game.app().services.standIns.hooks.channelLogin = [&result](const ChannelLoginListener& listener) {
        listener(result);
    };
    // Had the return to this scene logged in by itself, the hook would have answered repeatLogin
    // and raised the alert that the button raises below.
    game.gotoScene("SceneLogin");
    EXPECT_FALSE(game.app().engine.native().alert());
    EXPECT_FALSE(game.isShown("btn_xiala"));
    game.tap("btn_zhuce");
    EXPECT_EQ(game.app().engine.native().alert()->message, game.app().language["login_repeat"]);
    game.tap("button0");

    result = {"20", "success", "77", "默认账号", "access"};
    game.tap("Account");
    // The uid 77 serves as userName too; the fourth value of the result does not appear in the
    // body.
    EXPECT_EQ(game.network().last("auth/code").body,
              R"({"channelCode":"20","channelUId":"77","token":"access","userName":"77"})");
    EXPECT_EQ(game.app().serverData.channelAccessCode, "access");
    EXPECT_EQ(game.scene(), "SceneChangeGroup");
}

} // namespace

} // namespace torvane::dev
