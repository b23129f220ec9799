/*
 * Bakes character rigs from a small text language together with SVG drawings, and checks the
 * skeleton, atlas and picture files that come out. The fixture's constructor writes a shared
 * style, a template and the drawing of a guard; bakeRig() then adds the rig under test, bakes
 * everything and returns the errors. The expected numbers follow from the coordinates in the
 * constructor, so a change there shifts results in several tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "baker/Bitmap.h"
#include "baker/Oven.h"
#include "base/Files.h"
#include "base/Json.h"

namespace torvane::baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class RigTest : public testing::Test {
protected:
    RigTest() {
        write("lib/style.svg", R"(<svg><palette ink="#000"/></svg>)");
        // Bone positions are written in the space of the whole drawing, not relative to the
        // parent. The hat has no drawing; being optional, it is dropped without an error.
        write("rigs/templates/post.rig", R"(
            bone body root 0,-10; bone head body 4,-30
            slot body body; slot head head; slot hat head optional
            animation nod 1; at 25 in head=20 head.x=3; event 50 attackStart)");
        write("rigs/units/guard.svg", R"(<svg><palette cloth="#f00"/>
            <rect id="body" x="-4" y="-30" width="8" height="30" fill="$cloth" stroke="none"/>
            <rect id="head" x="2" y="-40" width="10" height="10" fill="#0f0" stroke="none"/></svg>)");
    }

    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((options.art / name).parent_path());
        writeFile(options.art / name, text);
    }

    std::vector<std::string> bakeRig(const std::string& rig) const {
        write("rigs/units/guard.rig", rig);
        return bake(options).errors;
    }

    Json baked(const std::string& name) const { return readJsonFile(options.output / "spine/units" / name); }

    TemporaryDirectory root;
    BakeOptions options{root.path() / "art", root.path() / "out", root.path() / "cache", 2};
};

TEST_F(RigTest, ATemplateIsSizedMirroredAndRetimed) {
    // Head and body lie at 4,-30 and 0,-10, so the head is 4,-20 from its parent and 8,-40 after
    // doubling. Mirroring shows up only as scaleX -1 on the root; the other numbers stay
    // unmirrored.
    ASSERT_THAT(bakeRig("skeleton guard; use post; size 2; mirror; lengths nod=0.4"), testing::IsEmpty());

    const Json skeleton = baked("guard.json");
    EXPECT_EQ(skeleton["bones"], Json::parse(R"([{"name": "root", "scaleX": -1},
        {"name": "body", "parent": "root", "y": -20}, {"name": "head", "parent": "body", "x": 8, "y": -40}])"));
    ASSERT_EQ(skeleton["slots"].size(), 2U);
    // The attachment leads from the bone back to the drawing's origin: the head bone stands at
    // 8,-60 after doubling, so the way back is -8,60.
    EXPECT_EQ(skeleton["slots"][1]["attachments"]["head"], Json::parse(R"({"frame": "head", "x": -8, "y": 60})"));
    const Json& nod = skeleton["animations"]["nod"];
    // The length of 1 becomes 0.4, which puts the key at 25 percent on 0.1 and the event at 50
    // percent on 0.2. The shift of 3 doubles to 6.
    EXPECT_EQ(nod["bones"]["head"]["x"], Json::parse(R"([[0, 0, "inOut"], [0.1, 6, "in"], [0.4, 0, "inOut"]])"));
    EXPECT_EQ(nod["events"], Json::parse(R"([[0.2, "attackStart"]])"));

    // The attachment above is right only if the middle of the frame is the drawing's origin.
    const Json head = baked("guard.atlas")["frames"]["head"];
    // The drawn head starts at 2,-40 and is 10 wide, which doubles to 4,-80 and 20.
    EXPECT_EQ(head["sourceX"].get<int>() - head["sourceWidth"].get<int>() / 2, 4);
    EXPECT_EQ(head["sourceY"].get<int>() - head["sourceHeight"].get<int>() / 2, -80);
    EXPECT_EQ(head["width"], 20);
}

TEST_F(RigTest, VariantsShareThePartsThatLookAlikeAndServeAsShapes) {
    write("Portraits.svg", R"(<svg><picture name="elite" size="20 40">
        <use href="#elite.figure" x="8" y="40"/></picture></svg>)");
    ASSERT_THAT(bakeRig("skeleton guard; use post\nskeleton elite from=guard; palette cloth=#00f"), testing::IsEmpty());

    // The new cloth colour changes the body but not the green head, so the two skeletons need
    // head, body and body~2.
    EXPECT_EQ(baked("guard.atlas")["frames"].size(), 3U);
    EXPECT_EQ(baked("elite.json")["slots"][0]["attachments"]["body"]["frame"], "body~2");
    const Bitmap portrait = Bitmap::readPng(options.output / "elite.png");
    // Placed at 8,40, the body covers x 4 to 12 and y 10 to 40, and the head x 10 to 20 and y 0 to
    // 10. The two pixels lie inside one part each.
    EXPECT_EQ(portrait.at(8, 30), 0xff0000ff);
    EXPECT_EQ(portrait.at(15, 5), 0xff00ff00);
}

// The braces make two animations from one statement. The later 'animation out' replaces its twin,
// sprite and all, while 'again' inherits the sprite from 'in'. With no attachment in the slot
// itself, the star stays hidden elsewhere.
TEST_F(RigTest, ASpriteShowsOnlyInItsAnimationsAndMayComeFromAnotherAtlas) {
    ASSERT_THAT(bakeRig(R"(atlas ui/Menu
        skeleton button
        animation {in|out} 1; sprite star root 5,0; at 50 star.alpha=0
        animation again from=in
        animation out 2)"),
                testing::IsEmpty());

    const Json skeleton = baked("button.json");
    EXPECT_EQ(skeleton["atlas"], "ui/Menu");
    EXPECT_FALSE(skeleton["slots"][0].contains("attachment"));
    for (const char* name : {"in", "again"}) {
        EXPECT_EQ(skeleton["animations"][name]["slots"]["star"]["attachment"], Json::parse(R"([[0, "star"]])"));
    }
    EXPECT_FALSE(skeleton["animations"]["out"].contains("slots"));
    // Naming another atlas means that the rig's own is not made.
    EXPECT_FALSE(std::filesystem::exists(options.output / "spine/units/guard.atlas"));
}

TEST_F(RigTest, AMistakeIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"wiggle", "line 2: 'wiggle' is not a statement"},
        {"at 10 head=1", "line 2: 'at' belongs after an 'animation'"},
        {"animation nod; at 10 tail=1", "line 2: there is no bone 'tail'"},
        {"animation nod; at 10 head.tint=red", "line 2: \"red\" is not a colour"},
        {"bone body head 0,0", "line 2: the bone 'body' would hang from itself"},
        {"slot cape body alfa=1", "line 2: 'slot' has no setting 'alfa'"},
        {"slot {a|b} body {x|y|z}", "line 2: the lists in braces differ"},
        {"slot cape body", "the part \"cape\" is not drawn"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(bakeRig(std::string("skeleton guard; use post\n") + line),
                    ElementsAre(AllOf(HasSubstr("guard.rig"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace torvane::baker
