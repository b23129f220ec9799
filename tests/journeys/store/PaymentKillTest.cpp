#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "LongRun.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "journeys/Journey.h"
#include "services/UnfinishedPayments.h"

namespace torvane::dev {

namespace {

namespace fs = std::filesystem;

/// Says that a game is about to buy, that the store has taken the money, and that the pack has been credited.
enum class Said : int { Buying, Paid, Credited };

/// The build whose store is tried, and whether it has its purchases verified: TORVANE_STORE=apple or google+verified.
Settings buildOfTheRun() {
    const char* chosen = std::getenv("TORVANE_STORE");
    const std::vector<std::string> parts = split(chosen && *chosen ? chosen : "amazon", '+');
    Settings settings{.device = {.targetAppStore = parts.front()}};
    settings.services.verifiesPurchases = parts.size() > 1 && parts[1] == "verified";
    return settings;
}

DriverOptions onDisk(const fs::path& directory, std::optional<server::SampleAccount> account = {}) {
    Settings settings = buildOfTheRun();
    settings.receiptCheck.production = "https://production.invalid/verifyReceipt";
    return {.prepare = [](server::Player& player) { player.general.firstPurchase = false; },
            .scene = "SceneVip",
            .settings = std::move(settings),
            .dataDirectory = directory,
            .login = std::move(account),
            // An Apple build has the receipt of a payment kept from the run before checked, and then the new one's.
            .prepareNetwork =
                [](Network& network) {
                    for (int check = 0; check < 2; ++check) {
                        network.replace("verifyReceipt", R"({"status": 0})");
                    }
                }};
}

/// Where a game that is killed makes its temporary files, which it has no chance to remove.
fs::path scratchOf(const fs::path& directory) {
    return directory / "scratch";
}

/// Buys one pack, paid at once or confirmed late, says so, and plays on until it is killed.
[[noreturn]] void buyAndPlayOn(const fs::path& directory, const server::SampleAccount& account, bool isLate, int said) {
    fs::create_directories(scratchOf(directory));
    ::setenv("TMPDIR", scratchOf(directory).c_str(), 1);
    Driver game(onDisk(directory, account));
    const int before = game.stored().general.buyDiamondCount;
    const auto say = [said](Said what) {
        if (::write(said, &what, sizeof what) != sizeof what) {
            ::_exit(EXIT_FAILURE);
        }
    };
    say(Said::Buying);
    game.tap("tile[4]");
    // A verified build shows the store's sheet once the verifier has logged in.
    game.waitUntil([&game] { return game.isShown("btn_pay"); });
    game.tap(isLate ? "btn_late" : "btn_pay");
    say(Said::Paid);
    game.waitUntil([&game, before] { return game.stored().general.buyDiamondCount > before; }, 60'000);
    say(Said::Credited);
    for (;;) {
        game.wait(1000);
    }
}

/// The diamonds bought once a game has started again on the directory and sent what it kept.
int boughtAfterARestart(const fs::path& directory, const server::SampleAccount& account) {
    Driver game(onDisk(directory, account));
    game.gotoScene("SceneMenu");
    game.wait(3000);
    EXPECT_THAT(UnfinishedPayments(directory / "game" / "unfinishedPayments.json").items(), IsEmpty());
    return game.stored().general.buyDiamondCount;
}

} // namespace

/// A game buys a pack and is killed at a moment of the purchase; the first kill waits for the credit, to time the
/// purchase. A payment that the store had taken by the time of the kill is credited exactly once after the next
/// start, and one that it had not is never credited. A long run: TORVANE_KILLS=100.
TEST(Store, AKillAnywhereInAPurchaseCreditsThePaymentOnce) {
    const int kills = longRunCount("TORVANE_KILLS", 4);
    const TemporaryDirectory directory;
    const server::SampleAccount account = Driver(onDisk(directory.path())).account();
    int bought = boughtAfterARestart(directory.path(), account);
    std::chrono::microseconds purchase{0};
    // What one pack adds to the diamonds bought, which nothing but a credited purchase changes.
    int pack = 0;
    for (int kill = 0; kill <= kills; ++kill) {
        int said[2];
        ASSERT_EQ(::pipe(said), 0);
        const pid_t game = ::fork();
        if (game == 0) {
            ::close(said[0]);
            buyAndPlayOn(directory.path(), account, kill % 2 == 1, said[1]);
        }
        ::close(said[1]);
        Said what{};
        ASSERT_EQ(::read(said[0], &what, sizeof what), sizeof what);
        const auto buying = std::chrono::steady_clock::now();
        if (kill == 0) {
            while (what != Said::Credited && ::read(said[0], &what, sizeof what) == sizeof what) {
            }
            purchase = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - buying);
        } else {
            std::this_thread::sleep_for(
                std::chrono::microseconds(Random(kill).between(0, static_cast<int>(purchase.count()))));
        }
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        fs::remove_all(scratchOf(directory.path()));
        bool isPaid = false;
        for (; ::read(said[0], &what, sizeof what) == sizeof what;) {
            isPaid = isPaid || what != Said::Buying;
        }
        ::close(said[0]);
        const int after = boughtAfterARestart(directory.path(), account);
        if (kill == 0) {
            pack = after - bought;
            EXPECT_GT(pack, 0);
        } else if (isPaid) {
            EXPECT_EQ(after, bought + pack) << "kill " << kill;
        } else {
            EXPECT_THAT(after, testing::AnyOf(bought, bought + pack)) << "kill " << kill;
        }
        bought = after;
    }
}

} // namespace torvane::dev
