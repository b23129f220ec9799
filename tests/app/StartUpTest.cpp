/*
 * Checks the decisions made before the first screen: the layout for a device, the lock and the
 * write check on the data directory, the starting language, and the parsing of a window size and a
 * server address. Most are plain calls compared with tables of expected results. The directory
 * tests work on a temporary directory of their own and turn on when a lock is destroyed and on
 * what play() throws.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ReadOnlyDirectory.h"
#include "app/DirectoryLock.h"
#include "app/DisplayConfig.h"
#include "app/Launch.h"
#include "base/Files.h"
#include "shell/AppOptions.h"

namespace torvane {
namespace {

// Sizes go in as the device reports them, portrait included, and come out landscape. On the
// desktop the ratio of long to short side picks the layout: 1280x720 is 1.78 and gets 1136x640,
// while 1280x800 is 1.6 and gets 960x640.
TEST(DisplayConfig, FollowsTheModelAndTheAspect) {
    const struct {
        const char* model;
        Vec2 pixels;
        Vec2 content;
        size_t variants;
    } cases[] = {
        {"iPad", {1536, 2048}, {1024, 768}, 1},    {"iPhone", {640, 1136}, {1136, 640}, 0},
        {"iPhone", {640, 960}, {960, 640}, 1},     {"Desktop", {720, 1280}, {1136, 640}, 2},
        {"Desktop", {1920, 1080}, {1136, 640}, 2}, {"Desktop", {1280, 800}, {960, 640}, 2},
        {"Desktop", {768, 1024}, {960, 640}, 2},
    };
    for (const auto& [model, pixels, content, variants] : cases) {
        const DisplayConfig display = displayConfigFor(model, pixels);
        EXPECT_EQ(display.contentSize, content) << model << ' ' << pixels.x;
        EXPECT_EQ(display.imageVariants.size(), variants) << model << ' ' << pixels.x;
    }
}

TEST(DirectoryLock, KeepsASecondGameOutUntilTheFirstHasGone) {
    const TemporaryDirectory directory;
    {
        const DirectoryLock first(directory.path());
        // The lock shuts out a second holder even within one process. The inner scope matters: its
        // end destroys the first lock, which is what lets the later one succeed.
        EXPECT_THROW(DirectoryLock second(directory.path()), FileError);
    }
    EXPECT_NO_THROW(DirectoryLock later(directory.path()));
}

TEST(DataDirectory, OnAReadOnlyFileSystemStopsTheGameWithTheReason) {
    const TemporaryDirectory directory;
    const struct {
        std::filesystem::path data;
        const char* reason;
    } cases[] = {
        {directory.path(), "cannot write to this directory: Read-only file system"},
        {directory.path() / "torvane", "cannot make this directory: Read-only file system"},
    };
    // One case is a directory that exists but cannot be written, the other a child that cannot be
    // made, so the two reasons differ.
    for (const auto& [data, reason] : cases) {
        const ReadOnlyOutcome outcome = onReadOnlyDirectory(directory.path(), [&data] {
            try {
                play({.dataDirectory = data});
                return std::string("the game started");
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        });
        if (!outcome.skipped.empty()) {
            // Leaves the whole test, not just this round of the loop.
            GTEST_SKIP() << outcome.skipped;
        }
        EXPECT_EQ(outcome.said, fmt::format("{}: {}", data.string(), reason));
    }
}

TEST(FirstLanguage, IsChineseOnlyForASimplifiedChineseDesktop) {
    EXPECT_EQ(languageFor({"zh-Hans", "CN"}), "Chinese");
    EXPECT_EQ(languageFor({"中文", "CN"}), "Chinese");
    EXPECT_EQ(languageFor({"zh-Hans", "TW"}), "TraditionalChinese");
    EXPECT_EQ(languageFor({"zh-Hant", "TW"}), "English");
    EXPECT_EQ(languageFor({"de", "CN"}), "English");
}

TEST(CommandLine, TakesSoundValuesAndRefusesTheRest) {
    EXPECT_EQ(parseSize("1280x720"), Vec2(1280, 720));
    for (const char* size : {"", "1280", "1280x", "0x0", "-800x600", "1x2x3"}) {
        EXPECT_FALSE(parseSize(size)) << size;
    }

    Settings settings;
    useServer(settings, "example.org:81");
    EXPECT_EQ(settings.host, "example.org");
    EXPECT_EQ(settings.port, 81);
    // The same settings still hold port 81, so this shows that an address without a port brings
    // back the default instead of keeping the old number.
    useServer(settings, "localhost");
    EXPECT_EQ(settings.port, 9080);
    for (const char* address : {":81", "host:", "host:70000", "http://host:81"}) {
        EXPECT_THROW(useServer(settings, address), std::invalid_argument) << address;
    }
}

} // namespace
} // namespace torvane
