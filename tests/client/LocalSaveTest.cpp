/*
 * Tests that a LocalSave survives restarts, full disks, kills and spoilt files. The usual course
 * is to save through one object and then build another on the same directory, so that what is
 * checked has gone through the files. A save is spread over Game.json, its side file Game.hash and
 * the stored credentials, and these have to fit together again after loading.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "FullDisk.h"
#include "LongRun.h"
#include "Mutator.h"
#include "base/Files.h"
#include "base/Random.h"
#include "client/LocalSave.h"
#include "engine/Engine.h"
#include "engine/Native.h"

namespace torvane {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// A locked keyring loads nothing at all, which differs from an unlocked one that holds empty
// credentials. store works even while locked, so a wrong write at that time would replace what is
// held and be noticed.
class FakeKeyring final : public CredentialStore {
public:
    Credentials held;
    bool isLocked = false;

    std::optional<Credentials> load() override { return isLocked ? std::nullopt : std::optional(held); }
    bool store(const Credentials& credentials) override {
        held = credentials;
        return true;
    }
};

class Save : public testing::Test {
protected:
    fs::path file(std::string_view name) const { return directory.path() / name; }

    // Digest and token are made from the name, so a test can tell whose secrets it got back. The
    // account has to be remembered before saving, or the list of users in the file would lack it.
    static void saveAs(LocalSave&& game, const std::string& name) {
        game.account = {.userId = 7, .userName = name, .password = name + "-digest", .token = name + "-token"};
        game.rememberAccount();
        game.save();
    }

    // Declared before the engine, which takes its path from it and is destroyed before it.
    TemporaryDirectory directory;
    Engine engine{{.documentsDirectory = directory.path()}};
};

TEST_F(Save, IsSeededOnceAndSavedOnExit) {
    {
        // The constructor alone writes the first files; nothing has called save() yet.
        LocalSave game(engine);
        EXPECT_TRUE(exists(file("Game.json")) && exists(file("Game.hash")));
        EXPECT_FALSE(game.account.isRegistered());
        EXPECT_EQ(game.expeditionTeam.hero, "hero1");
        game.expeditionTeam.hero = "hero3";
        // The exit event has to do the saving here, as the test itself never asks for it.
        engine.onSystem.emit(SystemEvent::Exit);
    }
    EXPECT_EQ(LocalSave(engine).expeditionTeam.hero, "hero3");
}

TEST_F(Save, SecretsComeBackButStandInNoFile) {
    // A save that still holds a digest in the open. The next save must take it out of the file
    // without losing it.
    writeFile(file("Game.json"), R"({"tag": true, "Users": [{"userName": "old", "password": "old-digest"}]})");
    saveAs(LocalSave(engine), "alice");
    // Looks at each file in the directory, the credentials included, so the secrets may not stand
    // in plain text there either.
    for (const auto& entry : fs::directory_iterator(directory.path())) {
        EXPECT_THAT(readFile(entry), testing::AllOf(Not(HasSubstr("-digest")), Not(HasSubstr("-token")))) << entry;
    }
    EXPECT_EQ(fs::status(file("credentials")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const LocalSave game(engine);
    EXPECT_EQ(game.account.token, "alice-token");
    // Remembering appends: the user from the file stays first and alice follows.
    EXPECT_EQ(game.users.at(0).password, "old-digest");
    EXPECT_EQ(game.users.at(1).password, "alice-digest");
}

TEST_F(Save, ALockedKeyringIsNotWrittenOver) {
    const auto keyring = std::make_shared<FakeKeyring>();
    // Builds the store anew each time, so the keyring alone links one opening with the next.
    const auto open = [&] {
        return LocalSave(engine, {.credentials = makeCredentialStore(directory.path(), keyring)});
    };
    saveAs(open(), "alice");
    EXPECT_FALSE(exists(file("credentials")));
    keyring->isLocked = true;
    saveAs(open(), "bob");
    keyring->isLocked = false;
    const LocalSave game = open();
    // Both secrets must be there: alice's, which the keyring held before it was locked, and bob's,
    // which was saved while it could not be read.
    EXPECT_EQ(game.users.at(0).password, "alice-digest");
    EXPECT_EQ(game.account.password, "bob-digest");
}

TEST_F(Save, AWriteCutShortAnywhereLeavesTheOldOrTheNew) {
    // Twenty limits, from 0 to 1140 bytes in steps of 60, move the point at which the write stops.
    for (rlim_t bytes = 0; bytes < 1200; bytes += 60) {
        LocalSave game(engine);
        // Each round begins with guest again, since the round before may have left alice on the
        // disk.
        game.account = {.userId = 1, .userName = "guest", .password = "guest-digest"};
        game.users.clear();
        game.save();
        {
            // The limit must be lifted before the save is read back, hence the inner block.
            const FullDisk disk(bytes);
            saveAs(std::move(game), "alice");
        }
        const AccountRecord account = LocalSave(engine).account;
        ASSERT_THAT(account.userName, testing::AnyOf("guest", "alice")) << bytes;
        // Name and digest must come from the same save; alice with the digest of guest would be a
        // mixture of two.
        EXPECT_EQ(account.password, account.userName + "-digest") << bytes;
    }
    // In the last round the limit must be wide enough for the whole save. If saves grow beyond it,
    // the bound of the loop has to grow too.
    EXPECT_EQ(LocalSave(engine).account.userName, "alice");
}

TEST_F(Save, ADraftCountsOnlyWithoutAMainFile) {
    writeFile(file("Game_new.json"), R"({"tag": true, "language": "Chinese"})");
    EXPECT_EQ(LocalSave(engine).language, "Chinese");
    // The first load has left a main file behind, so this torn draft must be passed over.
    writeFile(file("Game_new.json"), R"({"tag": true, "lang)");
    EXPECT_EQ(LocalSave(engine).language, "Chinese");
}

TEST_F(Save, AnUnreadableFileIsSetAside) {
    writeFile(file("Game.json"), "{broken");
    EXPECT_TRUE(LocalSave(engine).tag);
    // The broken content is kept byte for byte under a new name and not overwritten by the fresh
    // save.
    EXPECT_EQ(readFile(file("Game.json.unreadable1")), "{broken");
}

TEST_F(Save, OutsideDeveloperModeABadSideFileEndsTheGame) {
    saveAs(LocalSave(engine), "alice");
    EXPECT_EQ(LocalSave(engine, {.developerMode = false}).account.userName, "alice");
    writeFile(file("Game.hash"), R"({"encrypt": "x", "value": "y"})");
    EXPECT_EQ(LocalSave(engine, {.developerMode = false}).account.userName, "");
    // Stops the test if there is no alert, because the next line dereferences it.
    ASSERT_TRUE(engine.native().alert());
    EXPECT_EQ(engine.native().alert()->title, "ERROR:3");
    engine.native().chooseAlertButton(0);
    EXPECT_TRUE(engine.isExitRequested());
    // The refused save was left on the disk, so a load with the default options still finds alice.
    EXPECT_EQ(LocalSave(engine).account.userName, "alice");
}

/// A game saves a count, again and again, and says so after each save, until it is killed. Each time the save must load
/// with the last count that was said, or the one after it that was under way. A long run: TORVANE_KILLS=200.
TEST_F(Save, AKillDuringSavesLeavesTheLastOne) {
    const int kills = longRunCount("TORVANE_KILLS", 10);
    for (int kill = 0; kill < kills; ++kill) {
        int said[2];
        ASSERT_EQ(::pipe(said), 0);
        const pid_t game = ::fork();
        // The child never returns into the test: it saves until it is killed or leaves by _exit,
        // which skips the destructors and so keeps the directory the parent still needs.
        if (game == 0) {
            ::close(said[0]);
            LocalSave save(engine);
            // Goes on from the count that the last kill left behind, or from 1 if there is none.
            for (int count = parseInt(save.language).value_or(0) + 1;; ++count) {
                save.language = std::to_string(count);
                // Between 0 and 6 users, with names of up to 299 letters, make the size of the
                // file change from save to save.
                save.users.assign(count % 7, {.userName = std::string(count % 300, 'x')});
                save.save();
                // Said only after save() has returned, so a count that was read stands for a
                // finished save.
                if (::write(said[1], &count, sizeof count) != sizeof count) {
                    ::_exit(EXIT_FAILURE);
                }
            }
        }
        ::close(said[1]);
        int last = 0;
        // Seeded with the number of the round, so a round draws the same number in each run.
        const int savesBeforeTheKill = Random(kill).between(1, 30);
        for (int count = 0; last < savesBeforeTheKill && ::read(said[0], &count, sizeof count) == sizeof count;) {
            last = count;
        }
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        // Counts may still lie in the pipe after the kill. The reading ends because the parent has
        // closed its own writing end and the child's went with it; an open one would block here
        // for ever.
        for (int count = 0; ::read(said[0], &count, sizeof count) == sizeof count;) {
            last = count;
        }
        ::close(said[0]);
        const int loaded = parseInt(LocalSave(engine).language).value_or(-1);
        // One more than the last count is allowed, as the kill may fall between a save and the
        // word about it.
        ASSERT_THAT(loaded, testing::AnyOf(last, last + 1)) << "kill " << kill;
    }
}

TEST_F(Save, AnySpoiledFileLoadsAndSavesAgain) {
    constexpr int rounds = 400;
    saveAs(LocalSave(engine), "alice");
    const std::vector<std::string> names{"Game.json", "Game.hash", "credentials"};
    std::vector<std::string> corpus;
    for (const std::string& name : names) {
        corpus.push_back(readFile(file(name)));
    }
    // The same seed for GoogleTest gives the same mutations, so a failure can be repeated.
    Mutator mutator(GTEST_FLAG_GET(random_seed));
    FuzzBudget budget(rounds);
    while (budget.more()) {
        const size_t spoilt = mutator.random().between(0, static_cast<int>(names.size()) - 1);
        for (size_t index = 0; index < names.size(); ++index) {
            // All three files are written afresh, so exactly one is spoilt and nothing remains of
            // the round before.
            writeFile(file(names[index]), index == spoilt ? mutator.mutate(corpus[index], corpus) : corpus[index]);
        }
        LocalSave game(engine, {.developerMode = mutator.random().chance(80)});
        // Outside developer mode a save that its side file does not vouch for ends the game, and is kept.
        if (engine.native().alert()) {
            // Dismisses the alert, so that the next round does not take it for its own.
            engine.native().chooseAlertButton(0);
            continue;
        }
        // Loading without a crash is not enough: the game must also be able to save and find its
        // change again.
        game.language = "Chinese";
        game.save();
        EXPECT_EQ(LocalSave(engine).language, "Chinese") << readFile(file(names[spoilt]));
    }
}

} // namespace

} // namespace torvane
