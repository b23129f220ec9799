#include <httplib.h>

#include <thread>

#include "base/Files.h"
#include "protocol/GameResult.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

using Http = ServerTest;

Envelope envelopeOf(const httplib::Result& result) {
    return result ? Envelope::parse(result->body).value() : Envelope::failure("no answer", "");
}

TEST_F(Http, WhatTheLibraryRejectsStillGetsAnEnvelope) {
    const Caller caller = join(SampleStage::Start);
    const int port = server.listen();
    httplib::Client client("127.0.0.1", port);
    const std::string users = caller.target("users");
    EXPECT_TRUE(envelopeOf(client.Post(users)).isSuccess);
    EXPECT_EQ(envelopeOf(client.Post(users, std::string(2 * maxRequestBytes, ' '), "application/json")).errorCode,
              "Err_request");
    EXPECT_EQ(envelopeOf(client.Delete(users)).errorCode, "Err_request");
    EXPECT_EQ(envelopeOf(client.Get("/GameServer/rest/132/users/1")).errorCode, "Err_7");
    EXPECT_THROW(LocalServer(clock, {}).listen(port), std::runtime_error);
}

TEST_F(Http, ThirtyTwoPlayersAtOnceKeepEveryBalance) {
    constexpr int playerCount = 32;
    constexpr int rounds = 4;
    std::vector<Caller> callers;
    for (int index = 0; index < playerCount; ++index) {
        callers.push_back(join(SampleStage::Start, fmt::format("Player{}", index)));
        edit(callers.back(), [](Player& player) {
            player.general.coins = 0;
            player.general.mineralsCoins = 1000;
        });
    }
    const int port = server.listen();
    const auto play = [&](int index) {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(120);
        const auto post = [&](const std::string& path, const std::string& body) {
            EXPECT_TRUE(envelopeOf(client.Post(callers[index].target(path), body, "application/json")).isSuccess);
        };
        // Each raids the next, so that every record is written by two threads.
        const Id victim = callers[(index + 1) % playerCount].account.id;
        for (int round = 0; round < rounds; ++round) {
            post("map/gameover", battleResult(1, 1, 3));
            post("pvp/update",
                 toText(PvpResult{.result = 1, .pvpType = PvpType::Mine, .againstId = victim, .mineralCoins = 10}));
        }
    };
    std::vector<std::jthread> threads;
    for (int index = 0; index < playerCount; ++index) {
        threads.emplace_back(play, index);
    }
    threads.clear();
    for (const Caller& caller : callers) {
        EXPECT_EQ(caller.general().coins, rounds * 410);
        EXPECT_EQ(caller.general().mineralsCoins, 1000 - rounds * 10);
    }
}

TEST_F(Http, WhatWasAnsweredSurvivesACrashAndNoSecretIsStored) {
    const TemporaryDirectory directory;
    const TemporaryDirectory afterCrash;
    LocalServer first(clock, {.dataDirectory = directory.path(), .passwordCost = 1});
    const Caller caller(first, SampleAccounts(first).create(SampleStage::Start));
    const std::string result = battleResult(1, 1, 3);
    const int coins = caller.post<GameResultReply>("map/gameover", result).general->coins;

    // The files of a server that is still running are what a kill would leave.
    std::filesystem::copy(directory.path(), afterCrash.path());
    for (const auto& file : std::filesystem::directory_iterator(afterCrash.path())) {
        const std::string bytes = readFile(file.path());
        EXPECT_EQ(bytes.find(caller.account.token), std::string::npos);
        EXPECT_EQ(bytes.find(caller.account.passwordDigest), std::string::npos);
    }
    LocalServer second(clock, {.dataDirectory = afterCrash.path()});
    const Caller returning(second, caller.account);
    returning.post("map/gameover", result);
    EXPECT_EQ(returning.general().coins, coins);

    writeFile(afterCrash.path() / "file", "");
    EXPECT_THROW(LocalServer(clock, {.dataDirectory = afterCrash.path() / "file"}), FileError);
}

} // namespace
} // namespace torvane::server
