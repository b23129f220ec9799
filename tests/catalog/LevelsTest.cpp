/*
 * Checks the level data that ships with the game against the catalogue built from it: line-ups,
 * waves, missions, previews, scenery and texts. Most tests read the fixture's catalog, looking a
 * level up by its MapId, where a second argument of true asks for elite play. The fault tests work
 * on a spoilt copy of the data in a temporary directory and load a Catalog of their own from it,
 * so the shared data stays as it is. Many expectations are literal numbers taken from the data, so
 * an edit to a level may need an edit here as well.
 */
#include <set>

#include "base/Strings.h"
#include "catalog/Fixture.h"
#include "catalog/LevelCheck.h"
#include "catalog/Recommended.h"
#include "catalog/References.h"
#include "catalog/UnitId.h"

namespace torvane::catalog {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Levels = CatalogTest;

/// The game's data with one passage of one file replaced.
std::vector<std::string> faultsWith(const std::string& file, std::string_view from, std::string_view to) {
    // Declared first, so it outlives the Catalog that is loaded from it further down.
    const TemporaryDirectory copy;
    // Only these two folders exist in the copy, so the file to spoil must lie in one of them. The
    // copy is recursive because the battles lie a folder deeper, in levels/battles.
    for (const char* folder : {"catalog", "levels"}) {
        std::filesystem::copy(resourceDirectory() / folder / "", copy.path() / folder,
                              std::filesystem::copy_options::recursive);
    }
    // The passage must really stand in the file: without a match nothing is spoilt, no fault
    // appears, and the case fails for want of it.
    writeFile(copy.path() / file, replaceAll(readFile(copy.path() / file), from, to));
    // A fault can surface in two ways: checkLevels returns it in a list, or loading throws a
    // FileError before there is a catalogue to check.
    try {
        return checkLevels(Catalog(copy.path()));
    } catch (const FileError& error) {
        // The error becomes a list of one, so a caller can use the same matcher for both ways.
        return {error.what()};
    }
}

TEST_F(Levels, EveryLevelCanBeFought) {
    // Elite play has 11 levels fewer than normal play.
    EXPECT_EQ(catalog.levels.all().size(), 104u);
    EXPECT_EQ(catalog.levels.all(true).size(), 93u);
    EXPECT_THAT(checkLevels(catalog), IsEmpty());
    EXPECT_FALSE(catalog.levels.find({5, 1}));
    // The event level exists in normal play, where the last test of this file finds it, but it has
    // no elite form.
    EXPECT_FALSE(catalog.levels.find({eventWorld, 1}, true));
}

TEST(LevelFaults, AreReportedWithTheirPlace) {
    // The file is relative to the data's root, and fault is only a part of the expected message,
    // so the wording around it may change.
    struct Case {
        const char *file, *from, *to, *fault;
    };
    constexpr const char* woods = "levels/battles/chapter1.json";
    // Each case breaks another rule by one small edit. JSON paths count from zero, so
    // /battles/1-1/waves/2 is the third list of that battle. Putting monster103 for monster106
    // leaves the level suffix in place, which is why the fault names monster103_level.
    for (const Case& each : {
             Case{"catalog/soldiers.json", "\"hp\": 560", "\"hp\": \"lots\"",
                  "soldiers.json: /soldiers/soldier5/hp: must be a number"},
             Case{"catalog/bosses.json", "beatDis", "beatDistance",
                  "bosses.json: /boss2/beatDistance: is not a known field"},
             Case{woods, "\"wave_1_3\"]", "\"wave_1_9\"]", "chapter1.json: /battles/1-1/waves/2: names no spawn list"},
             Case{woods, "story:wolfCaptain", "story:wolf", "\"story:wolf\" means nothing"},
             Case{woods, "monster106", "monster103", "monster103_level"},
             Case{woods, "monster29_level12", "monster1", "Level 1-17: is not sure to bring 1 bosses"},
             Case{woods, "towerEnemy_beat", "barrierEnemy", "Level 1-14: towerHp1 waits for towerEnemy 1"},
             Case{woods, "\"interval\": 7000", "\"interval\": 1000", "Level 1-2: a soldier wave outlasts"},
             Case{"levels/battles/bossRush.json", "\"param\": 3", "\"param\": 4", "Level 801-6: is not sure"},
             Case{"levels/records.json", "zs_wuqi_05", "zs_wuqi_07", "drops the unknown zs_wuqi_07_soul"},
         }) {
        // Contains lets other faults stand beside the expected one, since one replacement can
        // break several things at once.
        EXPECT_THAT(faultsWith(each.file, each.from, each.to), Contains(HasSubstr(each.fault)));
    }
}

TEST_F(Levels, EveryTextOfTheCatalogueIsWritten) {
    // The leading line break lets the first line of the file match too. Searching for a break, the
    // name and " = " ties a name to the start of a line, so the tail of a longer name does not
    // count.
    const std::string english = "\n" + readFile(resourceDirectory() / "languages/English.txt");
    const auto exists = [&](const Reference& named) {
        // References of another kind pass as existing, which limits this check to texts.
        return named.kind != Reference::Kind::Text || contains(english, "\n" + named.name + " = ");
    };
    EXPECT_THAT(unresolvedReferences(catalog, exists), IsEmpty());
    // The counter-check: when just story9_4 is denied, exactly one complaint must come back. This
    // shows that the empty result above is not due to references that were never asked about.
    EXPECT_THAT(unresolvedReferences(catalog, [](const Reference& named) { return named.name != "story9_4"; }),
                ElementsAre(HasSubstr("story9_4")));
}

TEST_F(Levels, EveryKindOfEnemyAndTriggerIsUsed) {
    std::set<std::string> fielded;
    std::set<TriggerKind> triggers;
    for (const auto& [map, record] : catalog.levels.all()) {
        for (const UnitId& unit : catalog.levels.lineup(map)->units()) {
            fielded.insert(unit.name);
        }
        // A level without a wave script counts as one with an empty script and adds no triggers.
        const WaveScript script = catalog.levels.waveScript(map).value_or(WaveScript());
        for (const WaveTrigger& trigger : script.specialEvent) {
            triggers.insert(trigger.kind);
        }
    }
    // A monster in the list that no level fields fails here and is printed by name, so a new
    // monster needs a level that uses it.
    for (const UnitRecord& monster : catalog.monsterList.all()) {
        EXPECT_TRUE(fielded.contains(monster.name)) << monster.name;
    }
    EXPECT_THAT(fielded, testing::IsSupersetOf(catalog.towerList.enemyKinds()));
    EXPECT_THAT(fielded,
                testing::IsSupersetOf({"barrier", "barrierEnemy", "hero1_1", "hero2_1", "hero3_1", "hero4_1"}));
    // Counts the distinct kinds met in the scripts. A further kind used by a level raises the
    // number, which then has to follow here.
    EXPECT_EQ(triggers.size(), 8u);
}

TEST_F(Levels, ElitePlayRaisesEveryWrittenLevel) {
    const LevelRecord& elite = *catalog.levels.find({1, 1}, true);
    EXPECT_FALSE(elite.soldierLimit);
    // Elite play lifts these units by 15 levels: monster1 is at 16 here and at 1 in the normal
    // wave script checked below.
    EXPECT_THAT(elite.newMonsters, ElementsAre(PreviewUnit{"monster1", 16}, PreviewUnit{"monster9", 16}));
    // Rows count from zero, so this is the third mission. Its count is 5 here, while the mission
    // text test below reads 3 from the same row in normal play.
    EXPECT_EQ(catalog.levels.find({1, 9}, true)->mission.at(2).count, 5);

    const Battlefield field = *catalog.levels.battlefield({1, 1}, true);
    // The player's own base carries no level in its id; the enemy's does.
    EXPECT_THAT(field.base, ElementsAre(Placement{"base", 0}, Placement{"baseEnemy_level16", 2362}));
    EXPECT_EQ(field.role.at(1), (Placement{"soldier1_level17", 1160}));
    EXPECT_EQ(catalog.levels.waveScript({1, 1}, true)->waves.at(0).list.at(1).unit, "monster1_level16");
    EXPECT_EQ(catalog.levels.waveScript({1, 1})->waves.at(0).list.at(1).unit, "monster1_level1");
    // The decoration has to remain the last part of the id after the level has been raised.
    EXPECT_THAT(catalog.levels.battlefield({2, 1}, true)->base.at(1).id, testing::EndsWith("_decorateSnow"));
}

TEST_F(Levels, TuningABattleLeavesItsPreviewedBossesAlone) {
    // The previewed bosses of each map in the order shown. For 1-17 that is monster29 at level 12,
    // the same monster29_level12 that one of the fault cases replaces.
    const std::pair<MapId, std::vector<PreviewUnit>> cases[] = {
        {{1, 17}, {{"monster29", 12}}},
        {{2, 3}, {{"monster29", 18}}},
        {{2, 10}, {{"monster29", 25}}},
        {{2, 17}, {{"monster28", 25}}},
        {{3, 5}, {{"monster29", 36}}},
        {{3, 11}, {{"monster28", 105}}},
        {{3, 18}, {{"boss2", 35}, {"boss1", 40}}},
        {{4, 1}, {{"monster29", 60}}},
        {{4, 9}, {{"boss1", 40}}},
        {{4, 15}, {{"monster28", 190}}},
        {{801, 1}, {{"boss2", 10}}},
        {{801, 2}, {{"boss1", 20}}},
        {{801, 3}, {{"boss3", 35}}},
        {{801, 4}, {{"boss2", 40}, {"boss1", 45}}},
        {{801, 5}, {{"boss2", 40}, {"boss1", 40}, {"boss3", 50}}},
        {{801, 6}, {{"boss2", 40}, {"boss1", 46}, {"boss3", 60}}},
    };
    for (const auto& [map, bosses] : cases) {
        // A copy, because the filter below erases from it and the catalogue must keep its record
        // whole.
        std::vector<PreviewUnit> shown = catalog.levels.find(map)->newMonsters;
        // Being a boss does not depend on the prefix of the name: monster28 and monster29 pass
        // this filter as well.
        std::erase_if(shown, [](const PreviewUnit& unit) { return !countsAsBoss(unit.name); });
        // Vectors compare in order, so 3-18 must show boss2 before boss1.
        EXPECT_EQ(shown, bosses) << map.text();
    }
}

TEST_F(Levels, PreviewsFollowFromWhatIsFielded) {
    const LevelRecord& tutorial = *catalog.levels.find({1, 2});
    // The preload names units without levels and the preview adds them; both list the two units in
    // the same order.
    EXPECT_THAT(tutorial.preload.monster, ElementsAre("monster8", "monster2"));
    EXPECT_THAT(tutorial.newMonsters, ElementsAre(PreviewUnit{"monster8", 1}, PreviewUnit{"monster2", 4}));
    EXPECT_EQ(catalog.levels.find({1, 18})->newMonsters.back(), (PreviewUnit{"boss2", 10}));
}

TEST_F(Levels, PreviewsStayWithinTheirChaptersLevels) {
    // The lowest and highest level a preview may show, one pair for each campaign world, starting
    // with world 1.
    constexpr std::pair<int, int> ranges[] = {{1, 12}, {5, 35}, {18, 105}, {25, 190}};
    for (const auto& [map, record] : catalog.levels.all()) {
        // Maps outside the campaign get an empty list, so a world such as 801 never reaches the
        // index into the four ranges.
        for (const PreviewUnit& shown : map.isCampaign() ? record.newMonsters : std::vector<PreviewUnit>()) {
            const auto [lowest, highest] = ranges[map.world - 1];
            // clamp returns the level unchanged only if it lies in the range. A level of 40 in
            // world 2 would give 35, and the failure would print both.
            EXPECT_EQ(std::clamp(shown.lv, lowest, highest), shown.lv) << map.text() << ' ' << shown.name;
        }
    }
}

TEST_F(Levels, SpawnsFallOnWholeTicks) {
    // With a step of 200 the three results all lie 100 past a multiple of 200: 100, 1300 and 2300.
    // Even a start of 0 is moved to 100.
    EXPECT_EQ(spawnTime(0, 200), 100);
    EXPECT_EQ(spawnTime(250, 200), 1300);
    EXPECT_EQ(spawnTime(460, 200), 2300);
    EXPECT_EQ(catalog.levels.spawnList("wave_0_3")->back().unit, "monster2_level15");
}

TEST_F(Levels, TheArmyMayAdvanceToEveryEnemyCastle) {
    for (const MapId map : {MapId{1, 1}, expeditionMap}) {
        const RefreshPoints points = catalog.levels.battlefield(map)->refreshPoint;
        // Compares the two bounds with each other and not with a position, so a field may change
        // its width without a change here.
        EXPECT_EQ(points.rightBound, points.rightCameraBound);
    }
}

TEST_F(Levels, EachMapHasItsLand) {
    for (const auto& [map, name] : std::map<MapId, std::string>{{{1, 18}, "ForestBg3"},
                                                                {{2, 10}, "SnowBg5"},
                                                                {{800, 2}, "SeaBg1"},
                                                                {{801, 3}, "ForestBg1"},
                                                                {prologueMap, "DesertBg1"},
                                                                {mineMap, "MineBg"}}) {
        EXPECT_EQ(catalog.levels.battlefield(map)->background->name, name);
    }
    const SceneryEntry& sky = catalog.levels.backgroundSets().at("DesertBg1").layers.front().entries.at(0);
    EXPECT_EQ(std::tie(sky.frame, sky.x, sky.stretchedWidth), std::tuple("#bg_c", -200, 6000));
}

TEST_F(Levels, MissionTextsTakeTheParametersOfTheirRecordAndKeepAnyOtherMarker) {
    const auto text = [&](MapId map, int row) {
        // Stands in for the language file. A key that names a unit comes back as it is, which
        // makes it visible in the result; any other key yields a template with both markers.
        return missionText(catalog.levels.find(map)->mission.at(row), [](const std::string& key) {
            return contains(key, "soldier") || contains(key, "monster") ? key : "[1]/[2]";
        });
    };
    // The record gives one parameter, so the first marker is filled and the second stays as
    // written.
    EXPECT_EQ(text({1, 1}, 2), "10%/[2]");
    EXPECT_EQ(text({1, 1}, 1), "[1]/[2]") << "the record gives no tower count";
    EXPECT_EQ(text({1, 9}, 2), "soldier7/3");
    // A monster is asked for under its id with "name" appended, a soldier in the line above under
    // its bare id.
    EXPECT_EQ(text({1, 17}, 0), "monster29name/[2]");
}

TEST_F(Levels, AShareBelowOneIsWrittenInPercentWithItsFraction) {
    const auto wording = [](const std::string& key) { return key == "soldier7" ? "Archer" : "[1]|[2]"; };
    struct Case {
        Mission mission;
        const char* text;
    };
    using enum MissionKind;
    // givenParameters decides how many markers are filled: TrainSoldiers gives "Archer|[2]" with 1
    // and "Archer|3" with 2, and CompleteInTime with none keeps both. A fraction of 1.5 is not
    // below one and gets no percent sign. In a double 0.575 * 100 falls just short of 57.5, so the
    // wording also depends on rounding.
    for (const Case& each :
         {Case{{.kind = ControlBaseHPRemain, .fraction = 0.575, .givenParameters = 1}, "57.5%|[2]"},
          Case{{.kind = ControlHeroHPRemain, .fraction = 0.25, .givenParameters = 1}, "25%|[2]"},
          Case{{.kind = ControlTowerHPRemain, .fraction = 0.1, .givenParameters = 1}, "10%|[2]"},
          Case{{.kind = ControlTowerHPRemain, .fraction = 0.333, .givenParameters = 1}, "33.3%|[2]"},
          Case{{.kind = ControlBaseHPRemain, .fraction = 1.5, .givenParameters = 1}, "1.5|[2]"},
          Case{{.kind = CompleteInTime, .seconds = 120, .givenParameters = 1}, "120|[2]"},
          Case{{.kind = CompleteInTime}, "[1]|[2]"},
          Case{{.kind = TrainSoldiers, .unit = "soldier7", .givenParameters = 1}, "Archer|[2]"},
          Case{{.kind = TrainSoldiers, .unit = "soldier7", .count = 3, .givenParameters = 2}, "Archer|3"}}) {
        EXPECT_EQ(missionText(each.mission, wording), each.text);
    }
}

TEST_F(Levels, TheRecommendedPlayerFollowsTheRecord) {
    const RecommendedPlayer novice = recommendedPlayer(*catalog.levels.find({1, 1}));
    // 99 is also the strength that UnitsTest expects of hero1 with nothing but the first skill at
    // level 1.
    EXPECT_EQ(catalog.heroList.getHeroInfo(novice.progress, {"hero1"})->strength, 99);
    EXPECT_EQ(novice.team.size(), 1u);
    EXPECT_EQ(recommendedPlayer(*catalog.levels.find({4, 18}), 0.5).team.at(0).level, 18);
    // A team can be empty, so a caller must not count on a first soldier.
    EXPECT_THAT(recommendedPlayer(*catalog.levels.find({eventWorld, 1})).team, IsEmpty());
}

} // namespace
} // namespace torvane::catalog
