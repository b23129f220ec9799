/*
 * Runs each deed once undisturbed to learn what it should cost and grant, then repeats it in a
 * fresh game for each fault of the reply. After a fault the player must see a readable popup,
 * unless the scene was left, and the server's account must show the deed done once or not at all.
 * Deeds and faults are plain tables, so a new entry in either is combined with the whole of the
 * other.
 */
#include <regex>

#include "journeys/Journey.h"
#include "protocol/Envelope.h"
#include "shell/params/BattleParams.h"

// The game's main paid and granting requests, each with every fault of a bad line.
namespace torvane::dev {
namespace {

using Counts = std::vector<int>;

// One request under test. The options build a new Driver for each run, so no run sees the account
// another has changed.
struct Deed {
    std::string name;
    DriverOptions options;
    std::function<void(Driver&)> act;
    /// What the reply answers.
    std::string urlPart;
    /// What a player does again when the popup did not offer to try again; unset when that would be a new deed.
    std::function<void(Driver&)> again;
    /// What the deed pays and grants, as the server has it.
    std::function<Counts(const server::Player&)> counts;
};

// One way to spoil a reply. It is injected before the deed acts and applies to requests whose
// address contains urlPart.
struct Fault {
    std::string name;
    std::function<void(Network&, const std::string& urlPart)> inject;
    // When set, the scene is left before the reply arrives, and no popup is expected.
    bool leavesTheScene = false;
};

// Enough for deeds whose whole effect lies in coins and diamonds. The others also count what they
// grant.
Counts purse(const server::Player& player) {
    return {player.general.coins, player.general.diamonds};
}

void buyFirstGoods(Driver& game) {
    game.tap("item1.face");
    game.tap("bubble.btn_ok");
}

std::vector<Deed> deeds() {
    return {
        {"TenDraws",
         {.account = SampleStage::Start,
          .prepare = [](server::Player& player) { player.general.diamonds = 2000; },
          .scene = "SceneLuckdraw"},
         [](Driver& game) { game.tap("right.btn_right"); },
         "type=4",
         [](Driver& game) { game.tap("right.btn_right"); },
         [](const server::Player& player) {
             // Counting the draws as well as the diamonds catches a draw that was paid for once
             // but made twice.
             return Counts{player.general.diamonds, player.timesToday(server::Deed::Draw)};
         }},
        {"BattleResult",
         {.scene = blankScene},
         [](Driver& game) {
             game.gotoScene("SceneResult", ResultParams{.won = true, .stars = 3, .mapID = catalog::MapId{2, 1}});
         },
         "gameover",
         {},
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
         {},
         purse},
        {"ShopPurchase",
         {.prepare =
              [](server::Player& player) {
                  player.general.diamonds = 20'000;
                  // The refresh time lies half an hour after the start, 13:00 against 12:30, and
                  // the list holds a single item, so item1 is known to be the five soul gems of
                  // hero 1.
                  player.shop.refreshTime = DateTime{2025, 3, 12, 13}.toSeconds();
                  player.shop.treasureItems = {
                      {.itemType = protocol::ShopItemType::HeroSouls, .itemDetail = "1", .soulGem = 5}};
              },
          .scene = blankScene,
          .start = {2025, 3, 12, 12, 30}},
         [](Driver& game) {
             game.showOverlay("treasureShop");
             buyFirstGoods(game);
         },
         "uuid=",
         // Goods are shown as sold at once; the shop sends an unanswered sale again when it opens.
         [](Driver& game) {
             game.app().scenes.hideOverlay();
             game.showOverlay("treasureShop");
         },
         [](const server::Player& player) {
             return Counts{player.general.diamonds, player.hero(1)->soulGem};
         }},
        {"HeroUnlock",
         {.account = SampleStage::Start,
          .prepare = [](server::Player& player) { player.general.coins = 1'000'000; },
          .scene = "SceneHero"},
         [](Driver& game) { game.tap("hero2.portrait"); },
         "hero/",
         {},
         [](const server::Player& player) {
             // A hero not yet owned counts as -1, so the unlocking itself changes the counts and
             // not just the price.
             return Counts{player.general.coins, player.hero(2) ? player.hero(2)->level : -1};
         }},
    };
}

/// The reply's content, changed on the way back from a server that has acted.
void spoilContent(Network& network, const std::string& part, std::function<std::string(const std::string&)> change) {
    // The envelope is rebuilt as a success around the changed content, so the fault is met when
    // the content is read and not earlier. The change is moved into the callback because that runs
    // later, when the reply comes.
    network.spoil(part, [change = std::move(change)](const std::string& body) {
        return protocol::Envelope::success(change(protocol::Envelope::parse(body).value().content.value_or(""))).text();
    });
}

std::vector<Fault> faults() {
    return {
        {"lost on the way there", [](Network& network, const std::string& part) { network.fail(part); }},
        {"dropped", [](Network& network, const std::string& part) { network.drop(part); }},
        {"delayed past a scene change", [](Network& network, const std::string& part) { network.delay(part, 2000); },
         true},
        {"cut short",
         [](Network& network, const std::string& part) {
             network.spoil(part, [](const std::string& body) { return body.substr(0, body.size() / 2); });
         }},
        {"empty",
         [](Network& network, const std::string& part) { network.spoil(part, [](const std::string&) { return ""; }); }},
        {"wrongly typed",
         [](Network& network, const std::string& part) {
             // This is valid JSON, but an array with a number where the game expects its own
             // content.
             spoilContent(network, part, [](const std::string&) { return "[7]"; });
         }},
        {"of the wrong types within",
         [](Network& network, const std::string& part) {
             spoilContent(network, part, [](const std::string& content) {
                 // A number after a colon turns into a string: "coins":5 becomes "coins":"5x" and
                 // "level":-3 becomes "level":"-3x". The names stay, so the content still looks
                 // right from outside.
                 return std::regex_replace(content, std::regex(R"((:)(-?[0-9]+))"), R"($1"$2x")");
             });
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
        // If urlPart matched no request, the faults below would hit nothing and the test would
        // prove nothing.
        ASSERT_THAT(game.network().requests(deed.urlPart), Not(IsEmpty()));
        once = deed.counts(game.stored());
    }
    for (const Fault& fault : faults()) {
        SCOPED_TRACE(fault.name);
        Driver game(deed.options);
        const Counts before = deed.counts(game.stored());
        // The final check accepts either state, so it has meaning only if the two differ.
        ASSERT_NE(before, once);
        fault.inject(game.network(), deed.urlPart);
        deed.act(game);
        if (fault.leavesTheScene) {
            game.gotoScene(blankScene);
            game.wait(3000);
            EXPECT_EQ(game.popupText(), "");
            // The server received the request as usual, so the deed is done exactly once, and the
            // app's mirror has to agree with it.
            EXPECT_EQ(deed.counts(game.stored()), once);
            EXPECT_EQ(purse(game.stored()),
                      Counts({game.app().serverData.general.coins, game.app().serverData.general.diamonds}));
            continue;
        }
        // Some popups come only after a timeout, so this looks every 500 and gives up after
        // 40,000.
        for (int waited = 0; waited < 40'000 && game.popupText().empty(); waited += 500) {
            game.wait(500);
        }
        EXPECT_NE(game.popupText(), "");
        // An underscore would betray a raw language key, such as network_timeout, shown in place
        // of its text.
        EXPECT_THAT(game.popupText(), Not(HasSubstr("_")));
        // Mostly the popup offers to try again.
        if (game.isShown("popup.okBtn")) {
            game.tap("popup.okBtn");
            game.wait(3000);
        }
        // A second request means the deed was already sent again, by the popup or by the game.
        // Only when there has been just one does the player repeat it by hand.
        if (deed.again && game.network().requests(deed.urlPart).size() == 1) {
            deed.again(game);
            game.wait(3000);
        }
        // A deed paid or granted twice would match neither state, and nor would one paid for
        // without its goods.
        EXPECT_THAT(deed.counts(game.stored()), testing::AnyOf(before, once));
    }
}

// GoogleTest allows no spaces in these names, so a Deed's name must be a single word, while a
// fault's name appears only in the trace.
INSTANTIATE_TEST_SUITE_P(Requests, ReplyFaults, testing::ValuesIn(deeds()),
                         [](const testing::TestParamInfo<Deed>& info) { return info.param.name; });

} // namespace
} // namespace torvane::dev
