/*
 * Checks what the client does with a reply: which popup a failure raises, what a retry sends, and
 * what a success changes in the local data. A test sends a request from api, answers it by hand
 * through http, then reads the text gathered in screen.shown and may run screen.action, the
 * follow-up the popup left behind. The data, game and loading state are shared with the code under
 * test, so the order of sending, answering and looking matters.
 */
#include "client/ClientFixture.h"

namespace torvane {

namespace {

using namespace protocol;

using ReplyChecks = ClientTest;

// The message "said" reaches the popup only for codes without a text of their own, which is how
// the "odd" and empty codes differ from Err_3 in the table below.
HttpResponse refusal(std::string_view code) {
    return {.status = 500, .body = Envelope::failure(code, "said").text()};
}

TEST_F(ReplyChecks, EachFailureHasItsPopup) {
    // Here plain is the outcome of a bare request and retrying that of one sent with withRetry();
    // checkAction is held to the second column without asking for it.
    struct Case {
        HttpResponse response;
        std::string plain;
        std::string retrying;
    };
    const Case cases[] = {
        {{.isError = true}, "hide expired:<network_error>", "retry"},
        {{.status = 502, .body = "<html>"}, "hide expired:<network_error>", "retry"},
        {refusal("Err_1"), "hide expired:<Err_1>", "hide expired:<Err_1>"},
        {refusal("Err_7"), "hide choice:<Err_7> store", "hide message:<Err_7> fields"},
        {refusal(errors::waitingForStore), "hide message:<Err_Waiting_valid_result> fields",
         "hide message:<Err_Waiting_valid_result> fields"},
        {refusal("Err_3"), "hide message:<Err_3> fields", "hide message:<Err_3> fields"},
        {refusal("odd"), "hide message:said fields", "hide message:said fields"},
        {refusal(""), "hide message:said fields", "hide message:said fields"},
    };
    // Clears what the last case left, sends, answers, then runs the popup's action, so the result
    // holds both the popup and what its action adds, such as " store" or " fields".
    const auto outcome = [this](auto request, const HttpResponse& response) {
        screen.shown.clear();
        screen.action = {};
        std::move(request).send(screen, [this] { screen.shown += "success"; });
        http->answer(response);
        EXPECT_FALSE(isLoading);
        // A retry action would send the request again and leave it unanswered, so it is not run
        // here.
        if (screen.shown != "retry") {
            callIfSet(screen.action);
        }
        return screen.shown;
    };
    for (const Case& each : cases) {
        EXPECT_EQ(outcome(api.map.getAllMaps(), each.response), each.plain);
        EXPECT_EQ(outcome(api.map.getAllMaps().withRetry(), each.response), each.retrying);
        EXPECT_EQ(outcome(api.users.checkAction(6, 2, {}), each.response), each.retrying);
        // This request stays silent on every failure in the table.
        EXPECT_EQ(outcome(api.users.getRedData(), each.response), "");
    }
    // A success without content is enough for a save such as updateHeroInfos, while getRedData
    // neither reports success nor shows a popup.
    const HttpResponse bare{.body = R"({"status": 1})"};
    EXPECT_EQ(outcome(api.hero.updateHeroInfos(), bare), "success");
    EXPECT_EQ(outcome(api.users.getRedData(), bare), "");
}

TEST_F(ReplyChecks, TheCallerLearnsThatTheStoreIsStillChecking) {
    std::string code;
    // The view is copied into a string because it is compared after the callback has returned.
    api.users.purchase({}).onFailure([&](std::string_view errorCode) { code = errorCode; }).send(screen);
    http->answer(refusal(errors::waitingForStore));
    EXPECT_EQ(code, errors::waitingForStore);
    // The action is not run here, so the text lacks the " fields" seen in the table above.
    EXPECT_EQ(screen.shown, "hide message:<Err_Waiting_valid_result>");
}

TEST_F(ReplyChecks, TooFewActionsOpenTheOffer) {
    // The offer shows the total plus one: a total of 4 gives 2/5 and a total of 13 gives 2/14.
    for (const auto& [position, offer] : {std::pair(4, "offer:150 2/5"), std::pair(13, "offer:1000 2/14")}) {
        data.general.buyActionsCount = 2;
        data.general.buyActionstTotal = position;
        screen.shown.clear();
        int paid = 0;
        api.users.checkAction(6, 2, [&](const PurchaseOffer& accepted) { paid = accepted.price; }).send(screen, [] {
            FAIL();
        });
        http->succeed(R"({"actionCode": "Action_1"})");
        EXPECT_EQ(screen.shown, offer);
        // Accepting the offer is what hands it to the checkAction callback; the success callback
        // must stay unused throughout.
        screen.action();
        EXPECT_EQ(paid, purchasePrice(position));
    }
}

TEST_F(ReplyChecks, ARetrySendsTheSameAndItsReplyOutlivesTheScreen) {
    api.hero.updateHeroInfos().withRetry().send(screen);
    EXPECT_TRUE(isLoading);
    http->fail();
    // The body of this request is built from data.heroes, so changing the list before the retry
    // shows that the first body is kept and not built again.
    data.heroes.emplace_back();
    screen.action();
    EXPECT_TRUE(isLoading);
    EXPECT_EQ(http->sent.at(1).body, http->sent.at(0).body);
    http->succeed({});

    api.users.getAccountGeneral().withRetry().send(screen, [] { FAIL(); });
    // With its screen closed, the request shows its failure on the fallback screen. The retried
    // reply is still stored, but the success callback given with the closed screen must not run.
    screen.close();
    http->fail();
    EXPECT_EQ(fallback.shown, "retry");
    fallback.action();
    http->succeed(R"({"playerId": 7, "coins": 12})");
    EXPECT_EQ(data.general.coins, 12);
}

TEST_F(ReplyChecks, AReplyFromBeforeTheLogoutIsDropped) {
    api.users.getAccountGeneral().send();
    // Clearing the data while the request is open makes its reply stale, so the 12 coins must not
    // land in the emptied record.
    data.clear();
    http->succeed(R"({"playerId": 7, "coins": 12})");
    EXPECT_EQ(data.general.coins, 0);
}

TEST_F(ReplyChecks, AnotherPlayersLoadDropsTheCachedRecords) {
    // Player 7 is the one already loaded, so that pass must come first and keep the teams; 8 then
    // counts as another player and empties them. The equipment keeps its 12 slots both times.
    for (const Id player : {7, 8}) {
        data.teams[TeamType::Team] = {};
        api.users.getServerData().send();
        http->succeed(toText(FullLoad{{.general = General{.playerId = player}}}));
        EXPECT_EQ(data.teams.empty(), player == 8);
        EXPECT_EQ(data.equipment.slots.size(), 12U);
    }
}

TEST_F(ReplyChecks, AnEmptySuccessIsAFailureAndStoresNothing) {
    // The contents answer successive requests of one call: login first fetches a code and then
    // logs in with it, so its second case needs two replies. Nothing may be pending after the
    // last.
    const auto expectRefused = [this](auto request, std::initializer_list<std::optional<std::string>> contents) {
        screen.shown.clear();
        std::move(request).send(screen, [] { FAIL(); });
        for (const auto& content : contents) {
            http->succeed(content);
        }
        EXPECT_EQ(screen.shown, "hide message:<network_error>");
        EXPECT_EQ(http->pending(), 0U);
        EXPECT_FALSE(isLoading);
    };
    data.heroes.emplace_back();
    expectRefused(api.account.login(game.account), {std::nullopt});
    expectRefused(api.account.login(game.account), {"123", R"({"userName": "x"})"});
    // The list is present but the general record is not, so the whole load is refused and the hero
    // added above survives.
    expectRefused(api.users.getServerData(), {R"({"heroList": []})"});
    expectRefused(api.users.updateAccountGeneral({}), {"{}"});
    EXPECT_EQ(game.account.userId, 7);
    EXPECT_EQ(data.general.playerId, 7);
    EXPECT_EQ(data.heroes.size(), 1U);
}

TEST_F(ReplyChecks, ALoginRemembersNamedAccountsExactlyAndFollowsItsServer) {
    const auto logIn = [this](const std::string& name, AccountType type) {
        api.account.login({}).send();
        http->succeed("1");
        http->succeed(toText(
            LoginAnswer{.id = 9, .token = "t", .userName = name, .accountType = type, .ipAddress = name + ":1"}));
    };
    // A name that is the start of another still gets its own record, and the repeated "bobby" adds
    // none.
    for (const char* name : {"bobby", "bob", "bobby"}) {
        logIn(name, AccountType::Named);
    }
    // The guest is left out of the remembered users, yet the game server address still follows
    // this latest login.
    logIn("guest", AccountType::Guest);
    EXPECT_THAT(game.users, testing::ElementsAre(testing::Field(&AccountRecord::userName, "bobby"),
                                                 testing::Field(&AccountRecord::userName, "bob")));
    EXPECT_EQ(api.link.gameServerBaseUrl(), "http://guest:1/GameServer/rest/133/");
}

TEST_F(ReplyChecks, RepliesReplaceOnlyWhatTheyCarry) {
    data.heroes = {{.heroType = 1, .level = 4}, {.heroType = 2}};
    data.juqing = StoryProgress{.step = 2};
    data.userAnnouncement = {{.content = "old"}, {.content = "next"}};
    api.hero.updateHeroInfo({}).send();
    // The hero is matched by heroType, so hero 1 keeps level 4. The general record inside the
    // reply moves to data.general and is not kept on the hero.
    http->succeed(R"({"heroType": 2, "level": 1, "accountGeneral": {"playerId": 7, "level": 3}})");
    api.map.uploadGameResult({}).send();
    http->succeed(R"({"mapList": [{}, {"chapter": 1}], "newAnnouncement": {"content": "mine"}})");
    EXPECT_EQ(data.hero(1)->level, 4);
    EXPECT_EQ(data.hero(2)->level, 1);
    EXPECT_FALSE(data.hero(2)->accountGeneral);
    EXPECT_EQ(data.general.level, 3);
    EXPECT_EQ(data.map.size(), 2U);
    EXPECT_EQ(data.juqing->step, 2);
    // The new announcement takes the place of the first entry and gains msgType 1; the second
    // stays as it was.
    EXPECT_EQ(toText(data.userAnnouncement), R"([{"content":"mine","msgType":1},{"content":"next"}])");
}

} // namespace

} // namespace torvane
