/*
 * Covers the path from the text of a layout file to the objects on the stage. readLayout() turns
 * the text into tables of nodes, and LayoutBuilder creates the objects of one table, which the
 * tests then look up by their dotted path. Some tests stop after reading, to inspect nodes or
 * error messages. The last one runs the resource check on a small resource tree that is broken on
 * purpose.
 */
#include "engine/Image.h"
#include "engine/Resources.h"
#include "ui/GridView.h"
#include "ui/LayoutBuilder.h"
#include "ui/ResourceCheck.h"
#include "ui/UiTest.h"

namespace torvane::ui {
namespace {

using testing::HasSubstr;

class LayoutTest : public UiTest {
protected:
    // Goes through a real file in the scratch directory; each call overwrites the one before. The
    // size of the engine is needed for terms such as W/2.
    LayoutFile read(std::string_view content) {
        return readLayout(write("Test.layout", content), context.layouts.styles(), engine.size());
    }

    // Builds only the table with the empty name, which holds the nodes outside any "table" line. A
    // file without such a table makes at() throw.
    Group& build(const LayoutFile& file) {
        Group& group = stage.add();
        LayoutBuilder(engine.resources(), context.language).build(group, file.tables.at(""));
        return group;
    }
};

TEST_F(LayoutTest, BuildsNestedNodesThatCodeFindsByPath) {
    Group& root = build(read(R"(atlas loading
rules new
group board W/2 B-(H-600)
  gridView kuang 0 0 W-136x100
  group inner L R
    text value 10 20 number=1234567 size=20.7 align=right color=#ff0000   # a comment
  scale veil 0 0 32x8 file=gray2 hidden
image @e_1 0 0 ro=90
)"));
    // The stage is 1136 wide, so W/2 gives 568 and W-136 gives 1000. B equals H here, so B-(H-600)
    // leaves 600.
    EXPECT_EQ(root.get("board").position(), Vec2(568, 600));
    EXPECT_EQ(root.get("board.inner").position(), Vec2(-88, 1048));
    EXPECT_EQ(root.get<GridView>("board.kuang").contentBounds().size(), Vec2(1000, 100));
    EXPECT_EQ(root.get("board.veil").contentBounds().size(), Vec2(32, 8));
    EXPECT_FALSE(root.get("board.veil").isVisible);
    // The leading @ mirrors the picture but remains part of the name it is found by.
    EXPECT_EQ(root.get("@e_1").xScale, -1);
    EXPECT_EQ(root.get("@e_1").rotation, 90);

    const auto& value = root.get<Label>("board.inner.value");
    EXPECT_EQ(value.text(), "1,234,567");
    EXPECT_EQ(value.number(), 1234567);
    EXPECT_EQ(value.position(), Vec2(10, 23));
    EXPECT_EQ(value.anchorX, 1);
    // The fraction of 20.7 is cut off, not rounded up to 21.
    EXPECT_EQ(value.style.size, 20);
    EXPECT_EQ(value.style.color, Color::hex(0xff0000));
}

TEST_F(LayoutTest, EachRuleSetReadsNamesItsOwnWay) {
    const std::string nodes = "atlas loading\nimage big_star_#2 0 0\ngroup btn_go 0 0\n  image e_1 0 0\n";
    // The same nodes under both rule sets: the old one reduces big_star_#2 to "star" and leaves
    // btn_go a plain group, while the new one keeps the picture name whole and turns the group
    // into a button.
    const LayoutTable oldNodes = read("rules old\n" + nodes).tables.at("");
    const LayoutTable newNodes = read("rules new\n" + nodes).tables.at("");
    EXPECT_EQ(oldNodes[0].picture.value, "star");
    EXPECT_EQ(oldNodes[1].type, LayoutNode::Type::Group);
    EXPECT_EQ(newNodes[0].picture.value, "big_star_#2");
    EXPECT_EQ(newNodes[1].type, LayoutNode::Type::ButtonGroup);
}

TEST_F(LayoutTest, AButtonGroupRestsOnItsLastPictureAndTakesItsFirstText) {
    Group& root = build(read(R"(rules new
group btn_go 5 5
  gridView btn_red 9 9 100x60
  gridView btn_blue 9 9 100x60
  text first 10 20 $ok
  text second 0 0 $cancel
)"));
    const auto& button = root.get<Button>("btn_go");
    // Of the two pictures, the last is shown at rest and the first while pressed. The button's own
    // centre lies on the resting picture, which therefore sits at zero and not at 9 9.
    EXPECT_EQ(button.defaultImage().name, "btn_blue");
    EXPECT_EQ(button.defaultImage().position(), Vec2());
    EXPECT_EQ(button.overImage().name, "btn_red");
    EXPECT_EQ(button.text()->text(), "OK");
    EXPECT_EQ(button.text()->position(), Vec2(10, 20));
}

TEST_F(LayoutTest, AGroupMayStartWithATableFromAbove) {
    const LayoutFile file =
        read("rules new\ntable cell\ntext a 0 0\ntable row\ngroup left 0 0 use=cell\n  text b 0 0\n");
    // The group holds the text a from cell, followed by its own b. The table cell itself must not
    // grow by this.
    EXPECT_EQ(file.tables.at("row").at(0).children.size(), 2);
    EXPECT_EQ(file.tables.at("cell").size(), 1);
}

TEST_F(LayoutTest, ALayoutThatWasReadBeforeASwitchShowsTheNewLanguage) {
    // The file is read once and built twice. It keeps the key $cancel, which is looked up only
    // while building, as is the font.
    const LayoutFile file = read("rules new\ngridViewBtn btn 0 0 100x60 $cancel\n");
    EXPECT_EQ(build(file).get<Label>("btn.text").text(), "Cancel");
    context.language.set(traditionalChinese);
    const auto& caption = build(file).get<Label>("btn.text");
    EXPECT_EQ(caption.text(), "取消");
    EXPECT_EQ(caption.style.font, systemFontBold);
}

TEST_F(LayoutTest, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"picture a 0 0", "line 2: \"picture\" is not one of"},
        {"image a 0 0", "line 2: a frame needs"},
        {"text a 0", "line 2: y is missing"},
        {"text a 0 H/", "line 2: \"H/\" is not a number"},
        {"text a 0 0 colour=red", "line 2: \"colour\" means nothing"},
        {"text a 0 0 color=mauve", "line 2: there is no colour"},
        {"text a 0 0 \"open", "line 2: the quotes"},
        {"gridView a 0 0 100", "line 2: \"100\" needs two numbers"},
        {"text a 0 0\n  text b 0 0", "line 3: only a group"},
        {"group a 0 0\n    text b 0 0\n  text c 0 0", "line 4: the indentation"},
        {"group btn_a 0 0\n  text b 0 0", "line 2: a button group needs"}};
    for (const auto& [nodes, complaint] : cases) {
        const std::string content = std::string("rules new\n") + nodes;
        EXPECT_THAT([&] { read(content); }, testing::ThrowsMessage<FileError>(HasSubstr(complaint)));
    }
}

TEST_F(LayoutTest, TheCheckFindsWhatDoesNotResolve) {
    std::filesystem::create_directory(scratch.path() / "layouts");
    std::filesystem::create_directory(scratch.path() / "languages");
    // The real scenes are linked in, so the atlas loads and only the faults written below, and
    // files such as the music, are missing.
    std::filesystem::create_directory_symlink(resourceDirectory() / "Scenes", scratch.path() / "Scenes");
    write("layouts/styles.txt", "style figure size=20");
    write("layouts/A.layout", "atlas loading\nrules new\ngroup g 0 0\n  image e_0 0 0\n  text t 0 0 $absent");
    // Holds a key defined twice, a key that Chinese lacks, a character reported by its code, and a
    // placeholder [0] where Chinese has [1].
    write("languages/English.txt", "twice = 1\ntwice = 2\nprice = [0]\nlonely = \U0010FFFD");
    write("languages/Chinese.txt", "twice = 1\nprice = [1]");
    write("languages/TraditionalChinese.txt", "twice = 1\nprice = [0]");

    Engine broken({.resourceDirectory = scratch.path()});
    // Joined into one text, so the test depends neither on the order of the faults nor on how many
    // there are.
    const std::string faults = fmt::format("{}", fmt::join(checkResources(broken), "\n"));
    for (const char* fault : {"A.layout line 4", "A.layout line 5", "English defines \"twice\" twice", "U+10FFFD",
                              "Chinese lacks \"lonely\"", "\"price\" different placeholders", "gameMusic.mp3"}) {
        EXPECT_THAT(faults, HasSubstr(fault));
    }
}

} // namespace
} // namespace torvane::ui
