/*
 * Runs the baker on small sources written to a temporary directory and inspects what it puts out:
 * atlases at three densities, single pictures, error reports and sound tracks. The fixture's
 * write() lays down a source, bake() turns the art directory into the output directory with the
 * help of a cache, and the tests read the results back. Several tests bake repeatedly with the
 * same options, so what an earlier bake left in the cache and output is part of what they check.
 * Packing and sound are tested directly, without files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "baker/Atlas.h"
#include "baker/Oven.h"
#include "baker/sound/Recipe.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Pixels.h"
#include "base/Random.h"

namespace torvane::baker {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t red = 0xffff0000;
constexpr uint32_t blue = 0xff0000ff;

class BakerTest : public testing::Test {
protected:
    void write(const std::string& name, const std::string& body) const {
        fs::create_directories((options.art / name).parent_path());
        writeFile(options.art / name, "<svg>\n" + body + "</svg>");
    }

    // Returns how many things were made rather than fetched from the cache or left alone. Errors
    // fail the test but do not stop it, so the count is still compared.
    int bakeCleanly() const {
        const BakeReport report = bake(options);
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.made;
    }

    Bitmap image(const std::string& name) const { return Bitmap::readPng(options.output / name); }

    TemporaryDirectory root;
    // Must stay below root, because members are initialised in the order of declaration and these
    // paths are built from it.
    BakeOptions options{root.path() / "art", root.path() / "out", root.path() / "cache", 2};
};

TEST_F(BakerTest, SeveralFilesFeedOneTrimmedAtlasAtEveryDensity) {
    write("lib/kit.svg",
          R"(<shape id="block" c="#f00"><rect x="4" y="2" width="{w/2}" height="8" fill="$c"/></shape>)");
    write("ui/Menu.svg", R"(<frame name="plain" size="20 12" of="block"/>)");
    write("ui/Menu.more.svg", R"(<for n="1..2"><frame name="tinted$n" size="{n*16} 12" of="block" c="#00f"/></for>)");
    bakeCleanly();

    const Json frames = readJsonFile(options.output / "ui/Menu.atlas").at("frames");
    ASSERT_EQ(frames.size(), 3U);
    const Json& tinted = frames.at("tinted2");
    // The second tinted frame is 2*16 = 32 wide and 12 high. The block covers w/2 = 16 by 8 of it,
    // starting at 4,2, so trimming keeps 16x8 and records the offset and the full size.
    EXPECT_THAT((std::vector<int>{tinted["width"], tinted["height"], tinted["sourceX"], tinted["sourceY"],
                                  tinted["sourceWidth"], tinted["sourceHeight"]}),
                ElementsAre(16, 8, 4, 2, 32, 12));
    // Densities are counted in halves to stay in whole numbers. The atlas file gives positions at
    // normal density, so a frame at x = 10 is looked up at 10*1/2 = 5, 10*2/2 = 10 and 10*4/2 =
    // 20.
    for (const auto& [stem, halves] : {std::pair{"ui/Menu@0.5x", 1}, {"ui/Menu", 2}, {"ui/Menu@2x", 4}}) {
        const Bitmap png = image(stem + std::string(".png"));
        const PackedPixels packed(options.output / (stem + std::string(packedPixelsExtension)));
        ASSERT_EQ(std::pair(packed.width(), packed.height()), std::pair(png.width(), png.height())) << stem;
        std::vector<uint32_t> words(static_cast<size_t>(png.width()) * png.height());
        // Each call fills in its own band of the shared buffer, so the picture is complete only
        // after the last one.
        for (int band = 0; band < packed.bands(); ++band) {
            packed.unpack(band, words);
        }
        const auto corner = [&](const Json& frame) {
            const int x = frame["x"].get<int>() * halves / 2;
            const int y = frame["y"].get<int>() * halves / 2;
            EXPECT_EQ(words[static_cast<size_t>(y) * png.width() + x], png.at(x, y)) << stem << " packed";
            return png.at(x, y);
        };
        EXPECT_EQ(corner(frames.at("plain")), red) << stem;
        EXPECT_EQ(corner(tinted), blue) << stem;
    }
}

TEST_F(BakerTest, RemakesOnlyWhatAnEditTouchesAndRemovesWhatIsGone) {
    // Both pictures take their shape from this one file, but the colour belongs to shape b, which
    // the second picture alone uses. An edit of the colour must therefore remake one picture, not
    // two.
    const auto writeKit = [&](const std::string& colour) {
        write("lib/kit.svg",
              R"(<rect id="a" width="4" height="4"/><rect id="b" width="4" height="4" fill=")" + colour + "\"/>");
    };
    writeKit("#f00");
    write("one.svg", R"(<picture name="first" size="4 4" of="a"/>)");
    write("two.svg", R"(<picture name="second" size="4 4" of="b"/>)");
    EXPECT_EQ(bakeCleanly(), 2);
    EXPECT_EQ(bakeCleanly(), 0);

    writeKit("#00f");
    EXPECT_EQ(bakeCleanly(), 1);
    EXPECT_EQ(image("second.png").at(1, 1), blue);

    // A lost output comes back from the cache, hence 0 made, while the outputs of a deleted source
    // are cleared away at every density.
    fs::remove(options.output / "second.png");
    fs::remove(options.art / "one.svg");
    EXPECT_EQ(bakeCleanly(), 0);
    EXPECT_TRUE(fs::exists(options.output / "second.png"));
    EXPECT_FALSE(fs::exists(options.output / "first@2x.png"));

    fs::rename(options.art, root.path() / "elsewhere");
    // Art and output move while the cache stays. Nothing is remade, so what the cache is looked up
    // by cannot depend on where the sources lie.
    options = {root.path() / "elsewhere", root.path() / "otherOut", options.cache};
    EXPECT_EQ(bakeCleanly(), 0) << "another checkout shares the cache";
    EXPECT_EQ(image("second.png").at(1, 1), blue);
}

TEST_F(BakerTest, ABadSourceIsNamedWithTheReasonEveryTime) {
    const std::vector<std::array<std::string, 3>> cases{
        {"bad.svg", R"(<frame name="a" size="4 4">)", "line 2"},
        {"bad.svg", R"(<frame name="a"/>)", "line 2: a size is missing"},
        {"bad.svg", R"(<frame name="a" size="4 4"><use href="#ghost"/></frame>)", "no shape \"ghost\""},
        {"bad.svg", R"(<frame name="a" size="4 4"><g fill="$ghost"/></frame>)", "no variable \"ghost\""},
        {"bad.svg", R"(<frame name="a" size="4 4"><g class="ghost"/></frame>)", "no class \"ghost\""},
        {"bad.svg", R"(<g id="o"><use href="#o"/></g><frame name="a" size="4 4" of="o"/>)", "refers to itself"},
        {"bad.svg", R"(<for n="1 2"><frame name="a" size="4 4"/></for>)", "already has a frame \"a\""},
        {"bad.svg", R"(<for n="1 2"><picture name="a" size="$n 4"/></for>)", "as well"},
        {"bad.sound", R"(<sound name="a"><play patch="ghost"/></sound>)", "no patch \"ghost\""},
        {"bad.sound", R"(<patch id="p"><sine/></patch><sound name="a"><play patch="p" notes="H2"/></sound>)", "H2"},
        {"bad.sound", R"(<sound name="a"/>)", "silent"},
    };
    for (const auto& [file, body, reason] : cases) {
        // Clears the previous case, since a leftover bad.svg would add a second error once the
        // cases turn to bad.sound, and exactly one is expected.
        fs::remove_all(options.art);
        write(file, body);
        // The second attempt proves that a failure is not remembered as finished work: the same
        // source has to be reported again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(bake(options).errors, ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason)))) << body;
        }
    }
}

TEST(Packing, KeepsFramesApartOnATightSheet) {
    Random random(7);
    std::vector<Area> areas(200);
    int surface = 0;
    for (Area& area : areas) {
        area = {.width = random.between(1, 150), .height = random.between(1, 150)};
        surface += area.width * area.height;
    }
    const Area sheet = pack(areas);

    // The sheet may waste at most a third of its area: its size stays under one and a half times
    // the sum of the frames.
    EXPECT_LT(sheet.width * sheet.height, surface * 3 / 2);
    constexpr int gap = 4;
    for (const Area& a : areas) {
        // Even positions can be halved exactly for the half-density sheet.
        EXPECT_TRUE(a.x % 2 == 0 && a.y % 2 == 0 && a.x + a.width < sheet.width && a.y + a.height < sheet.height);
        const auto touches = [&](const Area& b) {
            return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
                   b.y < a.y + a.height + gap;
        };
        // An area touches itself, so a count of 1 means that no other lies closer than the gap.
        // With one area ending at 10, a neighbour starting at 13 would count as touching and one
        // at 14 would not.
        EXPECT_EQ(std::ranges::count_if(areas, touches), 1);
    }
}

// Gains of .001 and 40 must end up within 0.5 of each other in loudness. The short square at a
// high level checks the other limit: raising the level must not push the peak to 0.9.
TEST(Sound, FaintAndLoudRecipesComeOutAlikeAndUnclipped) {
    const auto performed = [](const std::string& xml) { return perform(parseXml(xml, "test"), {}); };
    const Track faint = performed(R"(<sound><sine for=".5" gain=".001"/></sound>)");
    const Track loud = performed(R"(<sound><noise for=".5" gain="40"/></sound>)");
    EXPECT_NEAR(faint.loudness(), loud.loudness(), 0.5);

    const Track spike = performed(R"(<sound level="10"><square for=".005"/></sound>)");
    EXPECT_LT(std::ranges::max(spike.frames())[0], 0.9);
}

TEST(Sound, ALoopStartsWithWhatRingsPastItsEnd) {
    const Track track = perform(parseXml(R"(<sound loop="1"><sine at=".9" for=".2" hz="441"/></sound>)", "test"), {});
    const auto& frames = track.frames();
    ASSERT_EQ(std::ssize(frames), sampleRate);
    constexpr int period = 100;
    // The tone runs from 0.9 s to 1.1 s in a loop of one second, so its last 0.1 s has to be laid
    // over the beginning.
    EXPECT_GT(frames[period / 4][0], 0.1);
    // At 44100 frames a second, 441 Hz repeats every 100 frames. Frame 25 and the frame 75 before
    // the end are one period apart across the seam, so equal values mean that the loop joins
    // without a jump.
    EXPECT_NEAR(frames[period / 4][0], frames[sampleRate - period + period / 4][0], 0.001);
}

} // namespace
} // namespace torvane::baker
