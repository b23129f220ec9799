/*
 * Checks how collision shapes are loaded and what they are allowed to meet. The first test writes
 * a small table, reads it at two scales and compares the results shape by shape; the second looks
 * at the game's own shapes through a battle. In both, a name leads to a list of fixtures, each
 * with a polygon or a radius and a filter.
 */
#include "base/Files.h"
#include "battle/Fight.h"

namespace torvane::battle {
namespace {

TEST(CollisionShapes, ATableAtScaleTwoDoublesPolygonsAndCirclesAlikeAndOneAtScaleOneKeepsThemAsWritten) {
    const TemporaryDirectory folder;
    const std::filesystem::path file = folder.path() / "shapes.json";
    writeFile(file, R"([
        {"player": "plate", "enemy": "plateEnemy", "filters": ["foes", "friends"], "box": [-10, -20, 30, 0]},
        {"player": "wedge", "filters": ["body"], "polygon": [[0, 0], [40, -10], [0, -30]]},
        {"player": "ball", "enemy": "ballEnemy", "filters": ["foes"], "radius": 25}
    ])");
    const Field field;
    // The scale is the sole difference between the two tables. Both also take the field's catalog,
    // from which the names that are not in the file get their shapes.
    const CollisionShapes doubled(file, field.catalog, 2);
    const CollisionShapes plain(file, field.catalog);

    EXPECT_EQ(plain.get("wedge").front().polygon, (std::vector<Vec2>{{0, 0}, {40, -10}, {0, -30}}));
    // A box is stored as a polygon of its corners, so the rest of the code has no third kind of
    // shape to handle.
    EXPECT_EQ(plain.get("plate").front().polygon, Fixture::box({-10, -20, 30, 0}, {}).polygon);
    EXPECT_EQ(plain.get("ball").front().radius, 25);
    EXPECT_THAT(plain.get("ball").front().polygon, IsEmpty());
    // Those of the file, mirrored or not, and those that follow from a unit's record.
    for (const char* name : {"plate", "plateEnemy", "wedge", "ball", "ballEnemy", "s1s", "Enemys1a", "m1a", "b1s"}) {
        SCOPED_TRACE(name);
        const std::vector<Fixture>& written = plain.get(name);
        const std::vector<Fixture>& twice = doubled.get(name);
        // Has to stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(twice.size(), written.size());
        for (size_t index = 0; index < written.size(); ++index) {
            std::vector<Vec2> corners;
            for (const Vec2 corner : written[index].polygon) {
                corners.push_back(corner * 2);
            }
            // A corner at 40,-10 has to become 80,-20 and a radius of 25 has to become 50, while
            // the filters stay untouched by the scale.
            EXPECT_EQ(twice[index].polygon, corners);
            EXPECT_EQ(twice[index].radius, 2 * written[index].radius);
            EXPECT_EQ(twice[index].filter.categoryBits, written[index].filter.categoryBits);
            EXPECT_EQ(twice[index].filter.maskBits, written[index].filter.maskBits);
        }
    }
}

TEST(CollisionShapes, TheShapesOfTheGameMeetWhatTheirKindMeets) {
    struct Case {
        const char* name;
        CollisionFilter filter;
    };
    // The first part of a filter says what a shape is, the second what it may meet. The two ends
    // of a meeting agree: arrow_s looks for enemy bodies, and towerEnemy in turn accepts player
    // attacks. A sneaking body lists auras alone, so attacks are not among the things it meets.
    const Case cases[] = {
        {"arrow_s", {filter::playerAttack, filter::enemyBody}},
        {"hero1_skill2", {filter::playerAttack, filter::enemyBody}},
        {"arrow", {filter::enemyAttack, filter::playerBody | filter::auraArea}},
        {"m3a", {filter::enemyAttack, filter::playerBody}},
        {"sneakBody", {filter::sneakingBody, filter::auraArea}},
        {"towerEnemy", {filter::enemyBody, filter::auraArea | filter::playerAttack}},
        {"hero1", {filter::playerBody, filter::auraArea | filter::enemyAttack}},
    };
    const Field field;
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        for (const Fixture& fixture : field.battle.shapes().get(name)) {
            EXPECT_EQ(fixture.filter.categoryBits, expected.categoryBits);
            EXPECT_EQ(fixture.filter.maskBits, expected.maskBits);
        }
    }
}

} // namespace
} // namespace torvane::battle
