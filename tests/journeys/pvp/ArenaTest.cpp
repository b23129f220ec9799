/*
 * Plays the arena from its home scene: opponents are offered on three cards, a battle runs to its
 * result, and the outcome shows in the standing, the fight log and the rankings. The longest test
 * lets two accounts fight in turn over HTTP within one game, signing in again between them, so
 * each sees what the other's attack has left. The others look at single rules with canned, refused
 * or failing answers: how a log record is read, when an attack is counted, how often attacks are
 * sold, and what happens at midnight.
 */
#include "journeys/Journey.h"

namespace torvane::dev {

namespace {

constexpr const char* home = "ScenePvPPrepare";

// The order matters: the scene is left first so that nothing on screen uses the old player, then
// the client's data is emptied so that none of it survives into the new sign-in. The arena opens
// only after the login has settled.
void switchTo(Driver& game, const server::SampleAccount& account) {
    game.gotoScene(blankScene);
    game.app().serverData.clear();
    game.app()
        .api.account
        .login({.accountType = protocol::AccountType::Named,
                .userName = account.userName,
                .password = account.passwordDigest})
        .send();
    game.settle();
    game.edit([](server::Player&) {});
    game.gotoScene(home);
}

/// From the arena's home through a battle and back.
void fight(Driver& game, int card) {
    game.tap(fmt::format("card[{}].btn_attack", card));
    game.waitFor("SceneGame_PVP_Arena");
    // The battle needs no input and plays itself out, which can take long in game time.
    game.waitUntil([&] { return game.scene() == "SceneResult"; }, 140'000);
    game.waitUntil([&] { return game.isShown("btn_btn2"); });
    game.wait(1000);
    game.tap("btn_btn2");
    game.waitFor(home);
    game.wait(500);
}

/// Asks for other opponents until this one is among them.
void attack(Driver& game, const std::string& name) {
    game.tap("btn_attack");
    // Twenty rounds of three cards. The wanted name may be missing from any one offer, and the
    // limit keeps the search from going on for ever.
    for (int round = 0; round < 20; ++round) {
        for (int card = 0; card < 3; ++card) {
            if (game.text(fmt::format("card[{}].name", card)) == name) {
                return fight(game, card);
            }
        }
        game.tap("btn_other");
    }
    // A fatal failure ends only this function; the test that called it goes on with its next line.
    FAIL() << name << " is never offered";
}

TEST(Arena, TwoPlayersAttackEachOtherAndSeeItInRankAndLog) {
    Driver game({.account = SampleStage::Late, .scene = blankScene, .usesHttp = true});
    const server::SampleAccount rowan = game.account();
    const server::SampleAccount tansy = game.accounts().create(SampleStage::Mid, "Tansy");
    // Neighbouring ranks, so that a won attack from below exchanges them and changes each by
    // exactly 1.
    game.accounts().edit(tansy.id, [](server::Player& player) { player.rank = 71; });
    game.accounts().edit(rowan.id, [](server::Player& player) { player.rank = 72; });

    switchTo(game, rowan);
    attack(game, "Tansy");
    // Rowan attacked from 72 and won, so the two have changed places, and one of the five attacks
    // of the day is spent.
    EXPECT_EQ(game.text("standing.rank"), "71");
    EXPECT_EQ(game.text("standing.count"), "4/5");

    switchTo(game, tansy);
    EXPECT_EQ(game.text("standing.rank"), "72");
    attack(game, "Rowan");
    // Tansy attacks from below and loses, which moves nobody.
    EXPECT_EQ(game.text("standing.rank"), "72");
    game.tap("btn_fight");
    // The newest fight comes first. Row 0 is Tansy's own lost attack, without an arrow; row 1 is
    // the earlier defence, lost with one rank.
    EXPECT_EQ(game.text("row[0].label1"), "Rowan");
    EXPECT_TRUE(game.isShown("row[0].btn_share"));
    EXPECT_TRUE(game.isShown("row[0].lose"));
    EXPECT_FALSE(game.isShown("row[0].down") || game.isShown("row[0].up"));
    EXPECT_TRUE(game.isShown("row[1].lose"));
    EXPECT_EQ(game.text("row[1].down"), "1");
    game.tap("btn_close");

    switchTo(game, rowan);
    game.tap("btn_fight");
    EXPECT_EQ(game.text("row[0].label1"), "Tansy");
    EXPECT_THAT(game.text("row[0].label2"), testing::StartsWith("03-12-10:0"));
    // The same two fights from the other side: Rowan won both, and only the earlier one brought a
    // rank.
    EXPECT_TRUE(game.isShown("row[0].win") && game.isShown("row[1].win"));
    EXPECT_EQ(game.text("row[1].up"), "1");
    game.tap("btn_close");
    game.tap("btn_ranking");
    game.tap("tab4");
    EXPECT_THAT(game.text("me.label2"), testing::EndsWith("1"));
}

TEST(Arena, TheFightLogShowsEachRankChangeByItsArrowAndTheRecordsOwnNumber) {
    struct Case {
        bool isAttacker;
        int result;
        int rankChange;
        const char* stamp;
        const char* arrow;
        const char* number;
    };
    // A result of 1 means that the attacker won, so the stamp depends on which side the player was
    // on. The arrow follows the stamp, not the sign, and the number is printed as it was recorded:
    // a defender beaten with a change of 4 sees "lose", down and "4". A change of 0 draws no
    // arrow.
    const Case cases[] = {{true, 1, 11, "win", "up", "11"},
                          {true, 0, -3, "lose", "down", "-3"},
                          {false, 1, 4, "lose", "down", "4"},
                          {false, 0, -11, "win", "up", "-11"},
                          {false, 0, 0, "win", nullptr, ""}};
    Driver game({.scene = home});
    const protocol::Id me = game.account().id;
    std::vector<std::string> records;
    for (const Case& fight : cases) {
        // Doubled braces stand for plain ones in the format string. The opponent gets the
        // neighbouring id, which is enough to be someone else.
        records.push_back(fmt::format(R"({{"playerId": {}, "againstId": {}, "result": {}, "rankChange": {}}})",
                                      fight.isAttacker ? me : me + 1, fight.isAttacker ? me + 1 : me, fight.result,
                                      fight.rankChange));
    }
    game.network().answer("video/", fmt::format("[{}]", fmt::join(records, ",")));
    game.tap("btn_fight");
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& fight = cases[index];
        const std::string row = fmt::format("row[{}].", index);
        EXPECT_TRUE(game.isShown(row + fight.stamp)) << index;
        for (const char* arrow : {"up", "down"}) {
            // Compared as text, since two equal literals need not share an address. For the record
            // without an arrow, both must be hidden.
            const bool isShown = fight.arrow != nullptr && std::string_view(arrow) == fight.arrow;
            EXPECT_EQ(game.isShown(row + arrow), isShown) << index << " " << arrow;
        }
        if (fight.arrow != nullptr) {
            EXPECT_EQ(game.text(row + fight.arrow), fight.number) << index;
        }
    }
}

TEST(Arena, OffersOtherOpponentsAndFightsOnlyACountedAttack) {
    Driver game({.prepare = [](server::Player& player) { player.rank = 0; }, .scene = home});
    EXPECT_EQ(game.text("standing.rank"), "N/A");
    EXPECT_EQ(game.text("standing.count"), "5/5");
    game.tap("btn_attack");
    // The first offer has no earlier opponents to name, so prerank is empty; asking for others
    // sends a number there.
    EXPECT_THAT(game.network().last().url, HasSubstr("rank=0&prerank=&costs=false&type=1"));
    const Vec2 head = game.centreOf("card[1].head");
    // The team shows as soon as the finger is down. Cancelling the touch ends it without a tap on
    // the card.
    game.touch(TouchPhase::Began, head);
    EXPECT_EQ(game.text("others.team1"), "Team 1");
    game.touch(TouchPhase::Cancelled, head);
    const std::string first = game.text("card[0].name");
    game.tap("btn_other");
    EXPECT_THAT(game.network().last().url, testing::ContainsRegex("prerank=[0-9]+&"));
    EXPECT_NE(game.text("card[0].name"), first);

    // Starting an attack must first be counted by the server. When that is refused, the player
    // stays at home; the second try is accepted, and the store shows 4, so just one was taken.
    game.network().refuse("users/", "Err_test");
    game.tap("card[1].btn_attack");
    game.tap("popup.okBtn");
    EXPECT_EQ(game.scene(), home);
    game.tap("card[1].btn_attack");
    EXPECT_EQ(game.scene(), "SceneLoading");
    EXPECT_EQ(game.stored().general.pvpCount, 4);
}

TEST(Arena, TheAttackButtonWaitsForRankingAndTeam) {
    // The button needs both answers. Refusing either one must leave it without effect, even after
    // the popup has been closed.
    for (const char* request : {"ranking/", "DefendTeam"}) {
        Driver game({.scene = blankScene});
        game.network().refuse(request, "Err_test");
        game.gotoScene(home);
        game.tap("popup.okBtn");
        game.tap("btn_attack");
        EXPECT_EQ(game.overlay(), "") << request;
    }
}

TEST(Arena, FiveMoreAttacksAreSoldOnce) {
    const auto spend = [](server::Player& player) { player.general.pvpCount = 0; };
    Driver game({.prepare = spend, .scene = home});
    const int diamonds = game.stored().general.diamonds;
    EXPECT_EQ(game.text("standing.count"), "0/5");
    game.tap("btn_attack");
    game.tap("btn_ok");
    game.wait(600);
    EXPECT_EQ(game.text("standing.count"), "5/5");
    EXPECT_EQ(game.stored().general.diamonds, diamonds - 20);

    // The attacks are used up again while the arena is closed, so that it reopens with 0. Now the
    // button has none to sell and just says so.
    game.gotoScene(blankScene);
    game.edit(spend);
    game.gotoScene(home);
    game.tap("btn_attack");
    EXPECT_EQ(game.popupText(), game.app().language["no_Count"]);
}

TEST(Arena, TheTurnOfTheDayIsNoticedBetweenTwoTicks) {
    Driver game({.prepare = [](server::Player& player) { player.general.pvpCount = 1; },
                 .scene = home,
                 .start = {.year = 2025, .month = 3, .day = 12, .hour = 23, .minute = 59}});
    // One second after 23:59, under a minute of the day is left.
    game.wait(1100);
    EXPECT_THAT(game.text("countdown"), HasSubstr("00:00:5"));
    // Jumps over midnight, so no tick falls on the moment itself. The arena has to notice on a
    // later tick that the day has changed, and fetch the player once, not at every tick.
    game.skip(90'000);
    game.wait(3000);
    EXPECT_EQ(game.text("standing.count"), "5/5");
    EXPECT_THAT(game.network().requests(fmt::format("users/{}?", game.account().id)), SizeIs(1));
}

TEST(Rankings, AnAvatarAsksForTheTeamOfItsTab) {
    Driver game({.scene = "ScenePvPOverlay_ranking"});
    game.tap("tab2");
    EXPECT_FALSE(game.isShown("me.place") || game.isShown("me.n_a"));
    game.tap("tab3");
    EXPECT_THAT(game.network().last().url, testing::ContainsRegex("ranking/[0-9]+/3.*maxrank=-1"));

    // A team that cannot be fetched is passed over in silence. Joining the two texts checks for
    // popup and overlay at once.
    game.network().fail("/other");
    game.tap("row[0].head");
    EXPECT_EQ(game.popupText() + game.overlay(), "");
    EXPECT_THAT(game.network().last().url, HasSubstr("type=DefendTeam"));

    // The same avatar on another tab must ask for that tab's team, here the one of the mine.
    game.tap("tab5");
    game.tap("row[0].head");
    EXPECT_THAT(game.network().last().url, HasSubstr("type=MineralTeam"));
}

} // namespace

} // namespace torvane::dev
