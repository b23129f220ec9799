/*
 * Runs checkSkeletons on a temporary resource folder whose data folders are links to the real
 * ones, while spine/ holds just what a test has written. A test first writes its faulty skeletons
 * and then calls faults, which starts an engine on that folder and hands back the messages.
 * Skeletons that were not written are reported too, so the tests look for single messages and do
 * not compare the whole list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "battle/SkeletonCheck.h"
#include "engine/Engine.h"

namespace torvane::battle {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// The real tables, and beside them only the skeletons that a test writes.
class SkeletonCheckTest : public testing::Test {
protected:
    // spine/ must stay out of these links: writeSkeleton fills a folder of that name, and through
    // a link it would write into the game's own resources.
    SkeletonCheckTest() {
        for (const char* folder : {"catalog", "levels", "battle"}) {
            std::filesystem::create_directory_symlink(resourceDirectory() / folder, resources.path() / folder);
        }
    }

    /// `atlas` is the real one of that name, below spine/.
    void writeSkeleton(const std::string& file, const std::string& atlas, const std::string& body) {
        // The folder is taken from `atlas` alone, so `file` has to lie in the same one, as
        // ship/a_chuan_1 does beside ship/ship.
        const std::filesystem::path folder = resources.path() / "spine" / std::filesystem::path(atlas).parent_path();
        std::filesystem::create_directories(folder);
        for (const char* extension : {".png", ".atlas"}) {
            const std::string picture = "spine/" + atlas + extension;
            // Skeletons of one test may share an atlas, as the two ships do; without skip_existing
            // the second copy would throw.
            std::filesystem::copy_file(resourceDirectory() / picture, resources.path() / picture,
                                       std::filesystem::copy_options::skip_existing);
        }
        // `body` is pasted in behind a comma, so it must hold at least one member and bring no
        // outer braces.
        writeFile(resources.path() / "spine" / (file + ".json"),
                  R"({"atlas": "spine/)" + atlas + R"(", "bones": [{"name": "root"}], )" + body + "}");
    }

    std::vector<std::string> faults() {
        Engine engine({.resourceDirectory = resources.path()});
        return checkSkeletons(engine);
    }

    const TemporaryDirectory resources;
};

TEST_F(SkeletonCheckTest, NamesWhatABrokenSkeletonLacks) {
    writeSkeleton("hero1/hero1", "hero1/hero1",
                  R"("slots": [{"name": "hat", "bone": "root", "attachments": {"hat": {}}}],
        "animations": {"attack": {"duration": 0.6, "events": [[0.3, "attackStart"]]}, "attack2": {"duration": 0.5},
                       "attack_ko": {"duration": 1, "events": [[0.5, "attackStart"]]}})");
    const std::vector<std::string> found = faults();
    for (const char* reason :
         {R"(no frame "hat")", R"(no animation "run")", R"("attack" lasts 0.60 s)", R"("attack2" needs exactly one)",
          "must end with the texts: end", R"(no slot "wfx_f_3_10")", R"(attachment "hero_weapon_f")"}) {
        // Both parts must stand in the same message, so a reason given for another skeleton does
        // not count.
        EXPECT_THAT(found, Contains(AllOf(HasSubstr("spine/hero1/hero1: "), HasSubstr(reason))));
    }
    // No skeleton was written for this one, and its absence has to be reported beside the faults
    // of hero1.
    EXPECT_THAT(found, Contains(HasSubstr("soldier15")));
}

TEST_F(SkeletonCheckTest, CountsTheEventsThatEachStrike) {
    // An execution strikes at each of its events; each cannon of the ship fires at a named one.
    writeSkeleton("hero2/hero2", "hero2/hero2",
                  R"("animations": {"attack_ko": {"duration": 1, "events": [[0.5, "attackStart"], [0.6, "dust"]]}})");
    writeSkeleton("ship/a_chuan_1", "ship/ship",
                  R"("animations": {"attack": {"duration": 1, "events": [[0.3, "fire"]]}})");
    writeSkeleton(
        "ship/a_chuan_2", "ship/ship",
        R"("animations": {"attack": {"duration": 1, "events": [[0.3, "attackStart", "2"], [0.6, "boom", "3"]]}})");
    const std::vector<std::string> found = faults();
    // The dust is counted along with the strike, which makes 2.
    EXPECT_THAT(found, Contains(R"(spine/hero2/hero2: "attack_ko" has 2 events, not 1)"));
    // There is one event, but it is called fire, so the count of attackStart is 0.
    EXPECT_THAT(found, Contains(R"(spine/ship/a_chuan_1: "attack" needs exactly one attackStart)"));
    // Text 3 belongs to a boom and not to an attackStart, so just the 2 is there.
    EXPECT_THAT(found, Contains(AllOf(HasSubstr("spine/ship/a_chuan_2: "),
                                      HasSubstr("attackStart events with the texts: 2, 3"))));
}

} // namespace
} // namespace torvane::battle
