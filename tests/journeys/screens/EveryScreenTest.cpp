/*
 * Checks that each registered screen has a shot, then opens each shot in each language and leaves
 * it for the blank scene. The first test makes the second one complete, since a screen without a
 * shot would never be opened.
 */
#include <set>

#include "base/Strings.h"
#include "dev/shots/Shots.h"
#include "journeys/Journey.h"

namespace torvane::dev {

// GoogleTest finds this by the type of its argument, which would not work from inside the unnamed
// namespace.
void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

namespace {

TEST(EveryScreen, HasAShot) {
    std::set<std::string> covered;
    for (const Shot& shot : allShots()) {
        covered.insert(shot.screen());
    }
    for (const std::string& screen : Driver({.scene = blankScene}).app().screens.names()) {
        EXPECT_TRUE(covered.contains(screen)) << screen << " has no shot in tools/dev/shots";
    }
}

class EveryShot : public testing::TestWithParam<Shot> {};

TEST_P(EveryShot, OpensDrawsAndIsLeftInEachLanguage) {
    Shot shot = GetParam();
    for (const std::string_view language : ui::languageNames) {
        SCOPED_TRACE(language);
        shot.options.language = language;
        Driver game(shot.options);
        shot.stage(game);
        // The screen may be a scene or an overlay, so either may match.
        if (game.app().screens.has(shot.screen())) {
            EXPECT_THAT((std::array{game.scene(), game.overlay()}), Contains(shot.screen()));
        }
        // Drawing is most of the time, and Chinese needs every picture and both typefaces.
        if (language == "Chinese") {
            game.draw();
        }

        game.gotoScene(blankScene);
        game.wait(3000);
        EXPECT_EQ(game.scene(), blankScene);
    }
}

// GoogleTest allows no dashes in test names: "a-b" becomes "a_b".
INSTANTIATE_TEST_SUITE_P(Screens, EveryShot, testing::ValuesIn(allShots()),
                         [](const auto& info) { return replaceAll(info.param.name, "-", "_"); });

} // namespace
} // namespace torvane::dev
