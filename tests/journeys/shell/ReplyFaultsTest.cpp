#include "journeys/Journey.h"
#include "shell/params/BattleParams.h"

// The game's main paid and granting requests, each with every fault of a bad line.
namespace torvane::dev {
namespace {

using Counts = std::vector<int>;

struct Deed {
    std::string name;
    DriverOptions options;
    std::function<void(Driver&)> act;
    /// What the reply answers.
    std::string urlPart;
    /// What a player presses again when the popup did not offer to try again; empty when that is a new deed.
    std::string again;
    /// What the deed pays and grants, as the server has it.
    std::function<Counts(const server::Player&)> counts;
};

struct Fault {
    std::string name;
    std::function<void(Network&, const std::string& urlPart)> inject;
    bool leavesTheScene = false;
};

Counts purse(const server::Player& player) {
    return {player.general.coins, player.general.diamonds};
}

std::vector<Deed> deeds() {
    return {
        {"TenDraws",
         {.account = SampleStage::Start,
          .prepare = [](server::Player& player) { player.general.diamonds = 1000; },
          .scene = "SceneLuckdraw"},
         [](Driver& game) { game.tap("right.btn_right"); },
         "type=4",
         "right.btn_right",
         [](const server::Player& player) {
             return Counts{player.general.diamonds, player.timesToday(server::Deed::Draw)};
         }},
        {"BattleResult",
         {.scene = blankScene},
         [](Driver& game) {
             game.gotoScene("SceneResult", ResultParams{.won = true, .stars = 3, .mapID = catalog::MapId{2, 1}});
         },
         "gameover",
         "",
         purse},
        {"Purchase",
         {.prepare = [](server::Player& player) { player.general.firstPurchase = false; },
          .scene = "SceneVip",
          .settings = {.device = {.targetAppStore = "google"}}},
         [](Driver& game) {
             game.tap("tile[4]");
             game.tap("btn_pay");
         },
         "/purchase?",
         "",
         purse},
        {"HeroUnlock",
         {.account = SampleStage::Start,
          .prepare = [](server::Player& player) { player.general.coins = 1'000'000; },
          .scene = "SceneHero"},
         [](Driver& game) { game.tap("hero2.portrait"); },
         "hero/",
         "",
         [](const server::Player& player) {
             return Counts{player.general.coins, player.hero(2) ? player.hero(2)->level : -1};
         }},
    };
}

std::vector<Fault> faults() {
    return {
        {"dropped", [](Network& network, const std::string& part) { network.drop(part); }},
        {"delayed past a scene change", [](Network& network, const std::string& part) { network.delay(part, 2000); },
         /*leavesTheScene=*/true},
        {"cut short",
         [](Network& network, const std::string& part) {
             network.spoil(part, [](std::string body) { return body.substr(0, body.size() / 2); });
         }},
        {"empty", [](Network& network, const std::string& part) { network.replace(part, ""); }},
        {"wrongly typed", [](Network& network, const std::string& part) { network.answer(part, "[7]"); }},
        {"of the wrong types within",
         [](Network& network, const std::string& part) {
             network.answer(part, R"({"accountGeneral": [], "general": "none", "heroType": {}, "mapList": 3})");
         }},
    };
}

class ReplyFaults : public testing::TestWithParam<Deed> {};

TEST_P(ReplyFaults, ShowAPopupAndGrantNothingTwice) {
    const Deed& deed = GetParam();
    Counts once;
    {
        Driver game(deed.options);
        deed.act(game);
        game.wait(3000);
        ASSERT_THAT(game.network().requests(deed.urlPart), Not(IsEmpty()));
        once = deed.counts(game.stored());
    }
    for (const Fault& fault : faults()) {
        SCOPED_TRACE(fault.name);
        Driver game(deed.options);
        const Counts before = deed.counts(game.stored());
        ASSERT_NE(before, once);
        fault.inject(game.network(), deed.urlPart);
        deed.act(game);
        if (fault.leavesTheScene) {
            game.gotoScene(blankScene);
            game.wait(3000);
            EXPECT_EQ(game.popupText(), "");
            EXPECT_EQ(deed.counts(game.stored()), once);
            EXPECT_EQ(purse(game.stored()),
                      Counts({game.app().serverData.general.coins, game.app().serverData.general.diamonds}));
            continue;
        }
        for (int waited = 0; waited < 40'000 && game.popupText().empty(); waited += 500) {
            game.wait(500);
        }
        EXPECT_NE(game.popupText(), "");
        EXPECT_THAT(game.popupText(), Not(HasSubstr("_")));
        // Mostly the popup offers to try again.
        if (game.isShown("popup.okBtn")) {
            game.tap("popup.okBtn");
            game.wait(3000);
        }
        if (!deed.again.empty() && game.overlay().empty()) {
            game.tap(deed.again);
            game.wait(3000);
        }
        EXPECT_THAT(deed.counts(game.stored()), testing::AnyOf(before, once));
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, ReplyFaults, testing::ValuesIn(deeds()),
                         [](const testing::TestParamInfo<Deed>& info) { return info.param.name; });

} // namespace
} // namespace torvane::dev
