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

TEST(SkeletonCheckTest, NamesWhatABrokenSkeletonLacks) {
    const TemporaryDirectory resources;
    for (const char* folder : {"catalog", "levels", "battle"}) {
        std::filesystem::create_directory_symlink(resourceDirectory() / folder, resources.path() / folder);
    }
    std::filesystem::create_directories(resources.path() / "spine/hero1");
    for (const char* file : {"spine/hero1/hero1.png", "spine/hero1/hero1.atlas"}) {
        std::filesystem::copy_file(resourceDirectory() / file, resources.path() / file);
    }
    writeFile(resources.path() / "spine/hero1/hero1.json", R"({"atlas": "spine/hero1/hero1",
        "bones": [{"name": "root"}], "slots": [{"name": "hat", "bone": "root", "attachments": {"hat": {}}}],
        "animations": {"attack": {"duration": 0.6, "events": [[0.3, "attackStart"]]}, "attack2": {"duration": 0.5},
                       "attack_ko": {"duration": 1, "events": [[0.5, "attackStart"]]}}})");

    Engine engine({.resourceDirectory = resources.path()});
    const std::vector<std::string> faults = checkSkeletons(engine);
    for (const char* reason :
         {R"(no frame "hat")", R"(no animation "run")", R"("attack" lasts 0.60 s)", R"("attack2" needs exactly one)",
          "must end with the texts: end", R"(no slot "wfx_f_3_10")", R"(attachment "hero_weapon_f")"}) {
        EXPECT_THAT(faults, Contains(AllOf(HasSubstr("spine/hero1/hero1: "), HasSubstr(reason))));
    }
    EXPECT_THAT(faults, Contains(HasSubstr("soldier15")));
}

} // namespace
} // namespace torvane::battle
