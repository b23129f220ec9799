/*
 * Pins down the text of the requests the client sends: method, path, query, JSON body and timeout.
 * A test calls a method of api, and expect() sends the result and compares it with the line the
 * fake http recorded. A reply is given only where a second request should follow from it. The
 * account's values, such as the token "t+k" and the name "a b&c", hold characters that must be
 * escaped in a query but not in JSON, so a slip in either place shows.
 */
#include "base/Strings.h"
#include "client/ClientFixture.h"

namespace torvane {

namespace {

using namespace protocol;

class Wire : public ClientTest {
protected:
    /// The request's "METHOD path?query body", with the two bases and the mirror's general record shortened.
    std::string lastRequest() const {
        const HttpRequest& request = http->sent.back();
        std::string line = request.method + " " + request.url + (request.body.empty() ? "" : " " + request.body);
        // The game server's base is cut away entirely while the login server's becomes "auth/", so
        // a request sent to the wrong server does not match.
        line = replaceAll(line, "http://login:9080/GameServer/rest/133/", "");
        line = replaceAll(line, "http://login:9080/LoginServer/rest/111/auth/", "auth/");
        // The general record is written as the current data would write it, so a line with GENERAL
        // proves that the whole record was sent, whatever it holds.
        return replaceAll(line, toText(data.general), "GENERAL");
    }

    // Sends without a screen and leaves the request open, so calls can follow one another without
    // changing the data. The default of 13 seconds applies unless a test passes another timeout;
    // the group list, the time and the purchase are given 30.
    template <class Reply>
    void expect(Request<Reply> request, std::string_view line, int timeoutMs = 13'000) {
        std::move(request).send();
        EXPECT_EQ(lastRequest(), line);
        EXPECT_EQ(http->sent.back().timeoutMs, timeoutMs) << line;
    }
};

TEST_F(Wire, LoginServer) {
    // Fields that were not set are left out of the body, while the channel code is filled in from
    // the shared channelCode.
    expect(api.account.userRegister({.accountType = AccountType::Guest}),
           R"(POST auth/regist {"accountType":3,"channelCode":"01"})");
    EXPECT_THAT(http->sent.back().headers, testing::ElementsAre(testing::Pair("Connection", "close"),
                                                                testing::Pair("Content-Type", "application/json")));
    // The reply to a registration is a login code, which is used at once in a login request. The #
    // must become %23, or the rest of the query would be cut off as a fragment.
    http->succeed(R"("c#1")");
    EXPECT_EQ(lastRequest(), "POST auth/login?code=c%231&channelCode=01");

    // In the JSON body the name and token go out as they are; the same token becomes t%2Bk in a
    // query, where a bare plus could be read as a space.
    expect(api.account.login(game.account),
           R"(POST auth/code {"accountType":1,"channelCode":"01","password":"d1","token":"t+k","userName":"a b&c"})");
    // Requests read the channel code when they are made, so the ones below carry the new value.
    channelCode = "14";
    expect(api.account.login({.userName = "u", .token = "x", .channelUId = "9"}),
           R"(POST auth/code {"channelCode":"14","channelUId":"9","token":"x","userName":"u"})");
    expect(api.account.getGroupList(), "GET auth/area?token=t%2Bk&channelCode=14", 30'000);
    expect(api.account.getTime(), "GET auth/time", 30'000);
    // A GET carries neither of the two headers a POST gets.
    EXPECT_TRUE(http->sent.back().headers.empty());
}

TEST_F(Wire, RequestsThatNameTheAccountProveIt) {
    const auto proof = [this] { return http->sent.back().headers["Authorization"]; };
    // A successful check leads on to a second request, this time to the login server, which must
    // carry the proof. The é is escaped as its two UTF-8 bytes.
    expect(api.event.checkInvite("é"), "POST event/7/checkinvite?token=t%2Bk&groupid=2&invite=%C3%A9");
    http->succeed({});
    EXPECT_EQ(lastRequest(), "POST auth/invitecode?userId=7&inviteCode=%C3%A9");
    EXPECT_EQ(proof(), "Basic YSBiJmM6ZDE=");
    expect(api.account.updateAccount(3),
           R"(POST auth/update {"accountType":1,"groupId":3,"id":7,"password":"d1","status":0,"userName":"a b&c"})");
    EXPECT_EQ(proof(), "Basic YSBiJmM6ZDE=");
    // The body holds the new name and password, yet the proof is the same as before: it comes from
    // the stored account, not from the values being set.
    expect(api.account.updateAccount("alice", "d2"),
           R"(POST auth/update {"accountType":1,"bindingname":"alice","id":7,"password":"d2"})");
    EXPECT_EQ(proof(), "Basic YSBiJmM6ZDE=");
    // Without a stored password the proof falls back to the token, which goes into the header
    // unescaped. logout() sends by itself, so there is no send() here.
    game.account.password.clear();
    api.account.logout();
    EXPECT_EQ(lastRequest(), "POST auth/logout/7");
    EXPECT_EQ(proof(), "Bearer t+k");
}

TEST_F(Wire, Users) {
    const auto& users = api.users;
    // The spelling groupid or groupId varies from one request to the next and is part of what is
    // pinned here, so it must not be unified on the client alone.
    expect(users.getServerData(),
           "GET "
           "users/7/all?token=t%2Bk&groupid=2&open=false&reset=false&yindao=true&test=0&channelCode=01&name=a%20b%26c");
    expect(users.getAccountGeneral(), "GET users/7?token=t%2Bk&groupid=2");
    // Given a change, only the set fields are sent, joined by the group and player ids; called
    // without one, as next, the method sends the whole general record.
    expect(users.updateAccountGeneral({.coins = 5000, .diamonds = -50, .purchase = 1}),
           R"(POST users/7?token=t%2Bk {"coins":5000,"diamonds":-50,"groupId":2,"playerId":7,"purchase":1})");
    expect(users.updateAccountGeneral(), "POST users/7?token=t%2Bk GENERAL");
    expect(users.getSignData(), "GET users/7/signdata?token=t%2Bk");
    expect(users.signDialy(), "POST users/7/sign?token=t%2Bk&groupId=2");
    expect(users.signSeven(), "POST users/7/sevensign?token=t%2Bk&groupId=2");
    expect(users.getRedData(), "GET users/7/changes?token=t%2Bk&groupid=2");
    expect(users.checkAction(6, 2, {}), "GET users/7/check?token=t%2Bk&groupid=2&actions=6&removeAction=2");
    expect(users.updateAccountCount(ServerUserApiUtil::mineAttack), "POST users/7/count?token=t%2Bk&type=5&groupId=2");
    expect(users.redeemUpdate({.coins = 500}), R"(POST users/7/redeem?token=t%2Bk&groupid=2 {"coins":500})");
    // An empty text still appears in the query as "soul=" and a zero as "amount=0"; neither is
    // dropped.
    expect(users.otherPurchase(30, "", 0),
           "POST users/7/otherPurchase?token=t%2Bk&diamonds=30&groupId=2&soul=&amount=0");
    // Here unset fields are written as empty texts and zeros, and the group and player ids are not
    // filled in from the account.
    expect(
        users.purchase({.id = 4}),
        R"(POST users/7/purchase?token=t%2Bk {"action":"","amount":"","channel":"","groupId":0,"id":4,"note":"","playerId":0,"productId":""})",
        30'000);
    expect(users.openLuckyBag(2), "POST users/7/openbags?token=t%2Bk&groupId=2&level=2");
    expect(users.openguide("elite", 1), "POST users/7/openguide?token=t%2Bk&groupId=2&key=elite&value=1");
}

TEST_F(Wire, Roster) {
    // The team and hero saved below come from this data, while the calls that are handed a value
    // send that value instead.
    data.teams[TeamType::Team] = {.heroIds = {11}, .soldierList = {{.type = 1, .level = 2}}};
    data.heroes = {{.id = 11, .heroType = 1, .level = 3, .needSave = true}};
    expect(api.team.getTeamByType(TeamType::MineralTeam), "GET team/7/MineralTeam?token=t%2Bk&groupid=2");
    expect(api.team.getRankTeamByType(TeamType::DefendTeam, 9),
           "GET team/7/other?token=t%2Bk&groupid=2&rankuser=9&type=DefendTeam");
    expect(api.team.updateTeamByType(TeamType::Team),
           R"(POST team/7/Team?token=t%2Bk {"heroIds":[11],"soldierList":[{"level":2,"type":1}]})");
    // Passing a soldier table adds both the table and the general record to the saved team;
    // without one the team goes alone.
    expect(
        api.team.updateTeamByType(TeamType::Team, SoldierTable()),
        R"(POST team/7/Team?token=t%2Bk {"accountGeneral":GENERAL,"allSoldiers":{"soldierList":[]},"heroIds":[11],"soldierList":[{"level":2,"type":1}]})");
    // This variant sends the team it is handed, not the stored one, and leaves out the general
    // record.
    expect(api.team.updateTeamWithSoldier({}, TeamType::AttackTeam, SoldierTable()),
           R"(POST team/7/AttackTeam?token=t%2Bk {"allSoldiers":{"soldierList":[]},"heroIds":[],"soldierList":[]})");
    expect(api.hero.getHeroInfo(), "GET hero/7?token=t%2Bk&groupid=2");
    // The hero's own id ends the path. Its general record is a change, so only the coins are
    // written, while skill and soul fields appear with their defaults.
    expect(
        api.hero.updateHeroInfo({.id = 12,
                                 .heroType = 2,
                                 .level = 1,
                                 .isUnlock = true,
                                 .accountGeneral = AccountGeneral{.change = GeneralChange{.coins = -9}}}),
        R"(POST hero/7/12?token=t%2Bk {"accountGeneral":{"coins":-9},"heroType":2,"id":12,"isUnlock":true,"level":1,"skillLevels":[0,0,0,0],"soulGem":0,"soulLevel":1})");
    expect(
        api.hero.updateHeroInfos(),
        R"(POST hero/7?token=t%2Bk [{"accountGeneral":GENERAL,"heroType":1,"id":11,"level":3,"needSave":true,"skillLevels":[0,0,0,0],"soulGem":0,"soulLevel":1}])");
    // The general record is attached only to the copy that is sent; the stored hero must stay
    // without it.
    EXPECT_FALSE(data.heroes[0].accountGeneral);
    expect(api.soldier.getSoldierList(), "GET soldier/7?token=t%2Bk&groupid=2");
    expect(api.soldier.updateSoldierInfo({}),
           R"(POST soldier/7?token=t%2Bk&groupid=2 {"accountGeneral":GENERAL,"soldierList":[]})");
    expect(api.equipment.getHeroDetailInfo(), "GET equipment/7?token=t%2Bk&groupid=2");
    expect(api.equipment.updateHeroEquipmentList({}), "POST equipment/7/list/?token=t%2Bk&groupid=2 []");
}

TEST_F(Wire, Maps) {
    expect(api.map.getAllMaps(), "GET map/7?token=t%2Bk&groupid=2");
    expect(api.map.uploadGameResult({}), R"(POST map/7/gameover?token=t%2Bk {"groupId":2,"playerId":7})");
    // chapters(true) picks the elite maps, so the same upload goes to elitemap. A star of 0 was
    // set and is therefore written, unlike the unset fields of the empty result above.
    expect(
        api.chapters(true).uploadGameResult({.star = 0,
                                             .chapter = 1,
                                             .mapLevel = LevelNumber{5},
                                             .actions = -10,
                                             .actionUpdate = true,
                                             .requestId = "r"}),
        R"(POST elitemap/7/gameover?token=t%2Bk {"actionUpdate":true,"actions":-10,"chapter":1,"groupId":2,"mapLevel":5,"playerId":7,"requestId":"r","star":0})");
    // The flag on the level number makes it a JSON text, "5" instead of 5. Reading accepts the
    // text form too, as the check below shows.
    expect(
        api.map.uploadGameResult({.star = -1, .chapter = 1, .mapLevel = LevelNumber{5, true}, .sweep = 1}),
        R"(POST map/7/gameover?token=t%2Bk {"chapter":1,"groupId":2,"mapLevel":"5","playerId":7,"star":-1,"sweep":1})");
    EXPECT_EQ(fromText<GameResult>(R"({"mapLevel":"5"})").mapLevel->value, 5);
    expect(api.map.openBox(1, 3, true), "GET map/7/open?token=t%2Bk&groupid=2&iscoin=true&chapter=1&section=3");
    expect(api.eliteMap.openBox(2, 4, false),
           "GET elitemap/7/open?token=t%2Bk&groupid=2&iscoin=false&chapter=2&section=4");
    expect(api.map.saveopenBox({.rewardDiamond = 20, .rewardType = 1}),
           R"(POST map/7/saveopen?token=t%2Bk&groupid=2 {"rewardCoins":0,"rewardDiamond":20,"rewardType":1})");
    expect(api.eliteMap.saveopenBox({.rewardCoins = 5}),
           R"(POST elitemap/7/saveopen?token=t%2Bk&groupid=2 {"rewardCoins":5,"rewardDiamond":0,"rewardType":0})");
    expect(api.eliteMap.purchaseSectionCount(1, 3),
           "POST elitemap/7/purchase?token=t%2Bk&groupid=2&chapter=1&section=3");
    expect(api.expeditionMap.getAllMaps(), "GET expeditionmap/7?token=t%2Bk&groupid=2");
    // Expedition maps have no chapter; their box is named by section and level.
    expect(api.expeditionMap.openBox(4, false, 20),
           "GET expeditionmap/7/open?token=t%2Bk&groupid=2&iscoin=false&section=4&level=20");
    expect(
        api.expeditionMap.saveopenBox({}),
        R"(POST expeditionmap/7/saveopen?token=t%2Bk&groupid=2 {"rewardCoins":0,"rewardDiamond":0,"rewardEquipment":[],"rewardPvpCoins":0,"rewardType":0})");
    expect(api.juqing.updatejuqing(), "POST juqing/7/gameover?token=t%2Bk&groupid=2");
    expect(api.guide.finishHelp(), "POST guide/7?token=t%2Bk&groupid=2");
}

TEST_F(Wire, Pvp) {
    // The three searches share one path and differ by type, 1 to 3. A missing previous rank is
    // sent as an empty value.
    expect(api.pvp.getPVPAttackPlayers(40, {}), "GET pvp/7?token=t%2Bk&groupid=2&rank=40&prerank=&costs=false&type=1");
    // The ids are joined with a comma, which is escaped as %2C.
    expect(api.pvp.getMineralAttackPlayers({3, 4}), "GET pvp/7?token=t%2Bk&groupid=2&type=2&preids=3%2C4");
    expect(api.pvp.getExpeditionAttackPlayers(5), "GET pvp/7?token=t%2Bk&groupid=2&type=3&section=5");
    // The capital S in "Section" is what goes over the wire. The nested uploadResult is sent even
    // when nothing was put in it, with the group and player ids filled in.
    expect(
        api.pvp.uploadPvpResult({.result = 1, .pvpType = PvpType::Expedition, .section = 5}),
        R"(POST pvp/7/update?token=t%2Bk {"Section":5,"groupId":2,"playerId":7,"pvpType":3,"result":1,"uploadResult":{"groupId":2,"playerId":7}})");
    expect(api.pvp.getPVPRankingList(RankingType::Level, ServerPVPApiUtil::firstPage),
           "GET ranking/7/2?token=t%2Bk&groupid=2&maxrank=-1");
    expect(api.pvp.getUserPVPRanking(), "GET ranking/7/user?token=t%2Bk&groupid=2");
    expect(api.pvp.getPvpRecord(), "GET video/7?token=t%2Bk&groupid=2");
}

TEST_F(Wire, Rewards) {
    // The two shops keep separate stocks, told apart by their refresh times: 99 here and 98 for
    // the treasure shop further down. A refresh sends the stored stock, an update the one it is
    // given.
    data.pvpShop = ShopStock{.refreshTime = 99};
    expect(api.task.getUserTask(), "GET task/7?token=t%2Bk&groupid=2");
    expect(api.task.gainTask({.taskid = "1_3", .coin = 9}),
           R"(POST task/7?token=t%2Bk {"coin":9,"diamonds":0,"groupId":2,"playerId":7,"taskid":"1_3"})");
    expect(api.message.getAllMessage(), "GET message/7?token=t%2Bk&groupid=2");
    expect(api.message.updatedMessage(8), "POST message/7?token=t%2Bk&groupid=2&id=8");
    expect(api.event.getAllEvent(), "GET event/7?token=t%2Bk&groupid=2");
    expect(api.awardShop.getAwardShop(), "GET awardshop/7?token=t%2Bk&groupid=2");
    expect(api.awardShop.updateAwardShop(DrawType::DiamondTen, false, "u"),
           "POST awardshop/7?token=t%2Bk&groupid=2&type=4&free=false&uuid=u");
    expect(api.treasureShop.getTreasureShop(), "GET treasureshop/7?token=t%2Bk&groupid=2");
    // The general record is sent because it was set; the update of the other shop below leaves it
    // out.
    expect(
        api.treasureShop.updateTreasureShop({.general = data.general}, "u"),
        R"(POST treasureshop/7?token=t%2Bk&groupid=2&uuid=u {"general":GENERAL,"refreshTime":0,"treasureItems":[]})");
    data.treasureShop = ShopStock{.refreshTime = 98};
    expect(api.treasureShop.refreshTreasureShop(),
           R"(POST treasureshop/7/refresh?token=t%2Bk&groupid=2 {"refreshTime":98,"treasureItems":[]})");
    expect(api.pvpShop.getTreasureShop(), "GET pvptreasureshop/7?token=t%2Bk&groupid=2");
    expect(api.pvpShop.updateTreasureShop({}, "a b"),
           R"(POST pvptreasureshop/7?token=t%2Bk&groupid=2&uuid=a%20b {"refreshTime":0,"treasureItems":[]})");
    expect(api.pvpShop.refreshTreasureShop(),
           R"(POST pvptreasureshop/7/refresh?token=t%2Bk&groupid=2 {"refreshTime":99,"treasureItems":[]})");
    // The product name fills both note and productId, and the channel, group and player come from
    // the shared state.
    expect(
        api.purchase.prepare("p.005", "9.99"),
        R"(POST purchase/7/prepare?token=t%2Bk {"action":"buy diamond","amount":"9.99","channel":"01","groupId":2,"note":"p.005","playerId":7,"productId":"p.005"})");
}

} // namespace

} // namespace torvane
