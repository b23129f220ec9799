/*
 * Checks that progress outlives a restart of game and server together. Each run builds both over
 * the same directory and joins them by a real local socket, so requests are finished by polling. A
 * second run that logs in with what it finds on disk must see what the first one spent.
 */
#include <thread>

#include "app/StartUp.h"
#include "journeys/Journey.h"

namespace torvane::dev {

namespace {

/// One run of both programs, with a socket between them and their files in a directory.
class BothPrograms {
public:
    // The members start in the order of their declaration: the clock, then the server that uses
    // it, then the app, which needs the port that listen returns. They are destroyed in reverse,
    // so the app goes before its server.
    explicit BothPrograms(const std::filesystem::path& directory)
        : server_(clock_, {.dataDirectory = directory, .passwordCost = 1}),
          app_(makeGame({.engine = {.documentsDirectory = directory, .clock = &clock_},
                         .settings = {.host = "127.0.0.1", .port = server_.listen()}})) {}

    App* operator->() const { return app_.get(); }

    template <class Reply>
    bool succeeds(Request<Reply> request) {
        bool hasSucceeded = false;
        std::move(request).send({}, [&hasSucceeded] { hasSucceeded = true; });
        // Answers are handed over inside poll, on this thread, so the flag is settled once nothing
        // is pending. A refused request leaves it false.
        while (app_->engine.http().pending() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            app_->engine.http().poll();
        }
        return hasSucceeded;
    }

private:
    ManualClock clock_{DriverOptions().start.toSeconds() * 1000};
    server::LocalServer server_;
    std::unique_ptr<App> app_;
};

TEST(Restart, AGuestFindsWhatItSpentAfterBothProgramsRestart) {
    const TemporaryDirectory directory;
    int coins = 0;
    {
        // Destroyed at the end of this block, before the second run opens the same directory.
        BothPrograms run(directory.path());
        ASSERT_TRUE(run.succeeds(run->api.account.userRegister({.accountType = protocol::AccountType::Guest})));
        ASSERT_TRUE(run.succeeds(run->api.users.getServerData()));
        // A load during the tutorial would go back to the start of its stage.
        ASSERT_TRUE(run.succeeds(run->api.guide.finishHelp()));
        coins = run->serverData.general.coins;
        ASSERT_TRUE(run.succeeds(run->api.users.updateAccountGeneral({.coins = -70})));
    }
    BothPrograms run(directory.path());
    // The account comes from the new app, so it was read back from the files and not passed on by
    // the test.
    ASSERT_TRUE(run.succeeds(run->api.account.login(run->game.account)));
    ASSERT_TRUE(run.succeeds(run->api.users.getServerData()));
    EXPECT_EQ(run->serverData.general.coins, coins - 70);
}

} // namespace

} // namespace torvane::dev
