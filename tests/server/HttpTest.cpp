#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "FullDisk.h"
#include "LongRun.h"
#include "ReadOnlyDirectory.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "protocol/GameResult.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

using Http = ServerTest;

constexpr std::string_view noAnswer = "no answer";

Envelope envelopeOf(const httplib::Result& result) {
    return result ? Envelope::parse(result->body).value() : Envelope::failure(noAnswer, "");
}

constexpr int startPatienceMs = 30'000;

/// The server program in a process of its own, on a free port of loopback, until it is killed.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& directory) {
        const std::string program = TORVANE_SERVER_PROGRAM;
        const std::string dataDirectory = directory.string();
        int output[2];
        if (::pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            ::execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataDirectory.c_str(), nullptr);
            ::_exit(EXIT_FAILURE);
        }
        ::close(output[1]);
        port_ = readPort(output[0]);
        ::close(output[0]);
    }

    ~ServerProcess() { kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// 0 when it did not start.
    int port() const { return port_; }

    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }

private:
    /// From its first line, "Listening on 127.0.0.1:<port>".
    static int readPort(int descriptor) {
        std::string line;
        pollfd ready{.fd = descriptor, .events = POLLIN};
        char letter = 0;
        while (!line.ends_with('\n') && ::poll(&ready, 1, startPatienceMs) == 1 &&
               ::read(descriptor, &letter, 1) == 1) {
            line += letter;
        }
        const size_t colon = line.rfind(':');
        return colon == std::string::npos ? 0 : parseInt(trim(line.substr(colon + 1))).value_or(0);
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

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

TEST_F(Http, AFullDiskRefusesWhatItCannotStoreAndKeepsWhatWasAnswered) {
    constexpr int requests = 300;
    const TemporaryDirectory directory;
    SampleAccount account;
    int coins = 0;
    int refused = 0;
    {
        LocalServer full(clock, {.dataDirectory = directory.path(), .passwordCost = 1});
        const Caller caller(full, SampleAccounts(full).create(SampleStage::Start));
        account = caller.account;
        coins = caller.general().coins;
        {
            uintmax_t largest = 0;
            for (const auto& file : std::filesystem::directory_iterator(directory.path())) {
                largest = std::max(largest, file.file_size());
            }
            const FullDisk disk(largest + 64 * 1024);
            for (int request = 0; request < requests; ++request) {
                const Envelope answer = caller.send("POST", "users", R"({"coins":1})");
                if (answer.isSuccess) {
                    ++coins;
                } else {
                    EXPECT_EQ(answer.errorCode, "Err_server");
                    ++refused;
                }
            }
        }
        EXPECT_GT(refused, 0);
        EXPECT_LT(refused, requests);
        EXPECT_EQ(caller.general().coins, coins);
        caller.post("users", R"({"coins":1})");
        ++coins;
    }
    LocalServer again(clock, {.dataDirectory = directory.path()});
    EXPECT_EQ(Caller(again, account).general().coins, coins);
}

TEST_F(Http, AReadOnlyDataDirectoryStopsTheServerWithTheReason) {
    const TemporaryDirectory directory;
    {
        LocalServer first(clock, {.dataDirectory = directory.path(), .passwordCost = 1});
        SampleAccounts(first).create(SampleStage::Start);
    }
    const ReadOnlyOutcome outcome = onReadOnlyDirectory(directory.path(), [&] {
        try {
            const LocalServer server(clock, {.dataDirectory = directory.path()});
            return std::string("the server started");
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    });
    if (!outcome.skipped.empty()) {
        GTEST_SKIP() << outcome.skipped;
    }
    EXPECT_EQ(outcome.said, directory.path().string() + ": cannot write to this directory: Read-only file system");
}

TEST_F(Http, TwoServersOnOneDirectoryLoseNoChangeThatWasAnswered) {
    constexpr int requestsEach = 60;
    const TemporaryDirectory directory;
    LocalServer first(clock, {.dataDirectory = directory.path(), .passwordCost = 1});
    LocalServer second(clock, {.dataDirectory = directory.path(), .passwordCost = 1});
    const Caller caller(first, SampleAccounts(first).create(SampleStage::Start));
    const int before = caller.general().coins;
    std::atomic<int> answered = 0;
    const auto play = [&](LocalServer& server) {
        const Caller same(server, caller.account);
        for (int request = 0; request < requestsEach; ++request) {
            const Envelope answer = same.send("POST", "users", R"({"coins":1})");
            answered += answer.isSuccess ? 1 : 0;
            EXPECT_TRUE(answer.isSuccess || answer.errorCode == "Err_server") << answer.errorCode;
        }
    };
    {
        std::jthread one(play, std::ref(first));
        std::jthread other(play, std::ref(second));
    }
    EXPECT_GT(answered, 0);
    EXPECT_EQ(Caller(second, caller.account).general().coins, before + answered);
}

/// Four players add a coin at a time, as fast as the server answers, until it is killed. Each restart must find every
/// coin that was answered, and at most the one more of each player that was under way. A long run:
/// TORVANE_KILLS=200 server_tests --gtest_filter='*AKill*'.
TEST_F(Http, AKillDuringRequestsLosesNothingThatWasAnswered) {
    constexpr int playerCount = 4;
    const int kills = longRunCount("TORVANE_KILLS", 3);
    constexpr auto patience = std::chrono::seconds(60);
    const TemporaryDirectory directory;
    std::vector<SampleAccount> accounts;
    {
        LocalServer setup(clock, {.dataDirectory = directory.path(), .passwordCost = 1});
        for (int index = 0; index < playerCount; ++index) {
            accounts.push_back(SampleAccounts(setup).create(SampleStage::Start, fmt::format("Player{}", index)));
        }
    }
    const std::string battle = battleResult(1, 1, 3);
    std::optional<std::string> battleAnswer;
    std::vector<int> fewest(playerCount);
    std::vector<int> most(playerCount);
    for (int kill = 0; kill <= kills; ++kill) {
        ServerProcess server(directory.path());
        ASSERT_NE(server.port(), 0);
        httplib::Client client("127.0.0.1", server.port());
        // A battle that was answered once is answered alike ever after, and pays once.
        const Envelope answer =
            envelopeOf(client.Post(targetFor(accounts[0], "map/gameover"), battle, "application/json"));
        ASSERT_TRUE(answer.isSuccess);
        EXPECT_EQ(answer.content, battleAnswer.value_or(answer.content.value_or("")));
        battleAnswer = answer.content;
        for (int index = 0; index < playerCount; ++index) {
            const auto coins =
                Caller::contentOf<General>(envelopeOf(client.Get(targetFor(accounts[index], "users")))).coins;
            if (kill > 0) {
                EXPECT_GE(coins, fewest[index]) << "after kill " << kill;
                EXPECT_LE(coins, most[index]) << "after kill " << kill;
            }
            fewest[index] = most[index] = coins;
        }
        if (kill == kills) {
            break;
        }

        std::atomic<int> answered = 0;
        std::atomic<int> playing = playerCount;
        const auto play = [&](int index) {
            httplib::Client own("127.0.0.1", server.port());
            own.set_read_timeout(10);
            // The request that the kill stops may have been stored, or not.
            ++most[index];
            while (true) {
                const Envelope envelope =
                    envelopeOf(own.Post(targetFor(accounts[index], "users"), R"({"coins":1})", "application/json"));
                if (!envelope.isSuccess) {
                    EXPECT_EQ(envelope.errorCode, noAnswer) << "only the kill may stop a request";
                    break;
                }
                ++fewest[index];
                ++most[index];
                ++answered;
            }
            --playing;
        };
        std::vector<std::jthread> players;
        for (int index = 0; index < playerCount; ++index) {
            players.emplace_back(play, index);
        }
        // The kill comes at a moment of its own each time.
        const int answersBeforeTheKill = Random(kill).between(1, 80);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (answered < answersBeforeTheKill && playing == playerCount &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(playing, playerCount);
        server.kill();
        players.clear();
    }
}

} // namespace
} // namespace torvane::server
