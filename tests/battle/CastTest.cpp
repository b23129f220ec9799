/*
 * Puts the units of the game's catalog through their paces, first one by one and then in a single
 * large battle. The one-by-one test gives a unit a task that fits its kind, waits until it is
 * done, and then sees the unit die and its traces vanish. The large battle serves two checks: that
 * a seed fixes the course of events, and that a battle removed in full swing leaves nothing behind
 * for the next. The list of names from wholeCast() feeds both halves.
 */
#include <fmt/format.h>

#include "base/Files.h"
#include "battle/Fight.h"

namespace torvane::battle {
namespace {

using catalog::AttackType;

std::vector<std::string> wholeCast() {
    // Loads a catalog of its own, because the names are needed to register the tests, before a
    // field exists.
    const catalog::Catalog catalog(resourceDirectory());
    std::vector<std::string> ids;
    for (const catalog::SoldierRecord& soldier : catalog.soldierList.all()) {
        ids.push_back(soldier.name);
        ids.push_back(fmt::format("monsterS{}_level1_soul6", soldier.type));
    }
    for (const auto* enemies : {&catalog.monsterList.all(), &catalog.bossList.all()}) {
        for (const catalog::UnitRecord& enemy : *enemies) {
            ids.push_back(enemy.name);
        }
    }
    return ids;
}

// Names beginning with "soldier" fight for the player; the rest, the monsterS names included, are
// sent as enemies.
Unit& send(Field& field, const std::string& id, double x) {
    return id.starts_with("soldier") ? field.soldier(id, x) : field.enemy(id, x);
}

struct Cast : testing::TestWithParam<std::string>, Field {
    /// Puts before a unit what its job is about, and returns the test of whether it has been done.
    std::function<bool()> setTask(Unit& unit) {
        const Side own = unit.side();
        if (unit.info.attackType == AttackType::Cure) {
            Dummy& patient = dummy(own, unit.pointAhead(500).x);
            patient.hp = 1;
            // The patient starts at 1, so a cure of 30 must bring it to exactly 31. The power is
            // copied since the test may be asked again when the unit is gone.
            return [&patient, power = unit.info.power] { return patient.hp == 1 + power; };
        }
        if (unit.info.attackType == AttackType::ThrowMonster) {
            return [this, thrown = catalog::UnitId::parse(unit.info.createMonsterName).name] {
                return battle.getAllMonsters().back()->name == thrown;
            };
        }
        // These units are given a castle instead of a dummy, because they are judged by the harm
        // they do to a building. monster29 starts much farther away from it.
        if (unit.name == "monster28" || unit.name == "monster29" || unit.isSneaking()) {
            const double distance = unit.name == "monster29" ? 2000 : 600;
            Home& castle = *createHome(battle, own == Side::Enemy ? "base" : "baseEnemy", unit.pointAhead(distance).x);
            unit.defendParam = 0;
            return [&castle] { return castle.hpShare() < 1; };
        }
        // The catapult lobs far over the front rank, so it gets a column to aim at; anyone else must hit a lone foe.
        const bool isArtillery = catalog::baseMonsterName(unit.name) == "monster27";
        // The spacing is multiplied by the unit's direction, so the column stretches away from it
        // whichever side it fights for.
        const auto foes = crowd(opposite(own), unit.pointAhead(700).x, 120 * unit.forward(), isArtillery ? 12 : 1);
        return [foes, power = unit.info.power] {
            return std::ranges::any_of(damageTo(foes), [&](double amount) { return amount >= power; });
        };
    }
};

TEST_P(Cast, DoesItsJobAndThenDiesWithoutATrace) {
    const Handle unit = send(*this, GetParam(), 1200);
    EXPECT_TRUE(runUntil(setTask(*unit), 20'000));

    // A Boom unit is not slain here: its own attack has to be the end of it, and the wait below
    // checks that it is.
    if (unit->info.attackType != AttackType::Boom) {
        // setTask() may have set this to 0, and that must be undone before the unit is slain.
        unit->defendParam = 1;
        slay(*unit);
    }
    // The unit, its attack objects and what it put on the halo layer must be gone together within
    // the time limit.
    EXPECT_TRUE(runUntil(
        [&] { return !unit && attackObjects(battle) == 0 && battle.layer(Layer::Halo).numChildren() == 0; }, 8000));
    EXPECT_FALSE(engine.native().alert());
}

// The id serves as the test's name, so ids have to be unique and consist of letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, Cast, testing::ValuesIn(wholeCast()), [](const auto& each) { return each.param; });

/// Everyone at once between two castles. Returns the state of the field, second by second.
std::string fightGrandMelee(Field& field, int seconds) {
    createHome(field.battle, "base", 0);
    createHome(field.battle, "baseEnemyPVP", 2400, catalog::CastleLevels(20));
    createTower(field.battle, "tower", 700);
    createTower(field.battle, "towerEnemy_pierce_level12", 1800);
    createBarrier(field.battle, "barrier", 850);
    for (int type = 1; type <= catalog::heroCount; ++type) {
        field.hero(type, 500, Side::Player, 1).isNPC = true;
        field.hero(type, 1900, Side::Enemy, 1);
    }
    for (const std::string& id : wholeCast()) {
        if (id.starts_with("soldier")) {
            field.soldier(id, 400, 50);
        } else {
            field.enemy(id, 2000);
        }
    }
    std::string story;
    for (int second = 0; second < seconds; ++second) {
        field.run(1000);
        for (const Side side : {Side::Player, Side::Enemy}) {
            for (const Unit* unit : field.battle.unitsOf(side)) {
                // Positions are printed with as many digits as are needed to restore them, so even
                // a tiny drift between two runs changes the story.
                story += fmt::format("{} {} {};", unit->name, unit->x, unit->hp);
            }
        }
    }
    return story;
}

TEST(GrandMelee, TheSameSeedGivesTheSameBattle) {
    const auto storyOf = [](uint64_t seed) {
        Field field(seed);
        return fightGrandMelee(field, 20);
    };
    const std::string story = storyOf(7);
    EXPECT_TRUE(story == storyOf(7));
    // Without this, a battle that ignored its seed would pass as well.
    EXPECT_FALSE(story == storyOf(8));
}

TEST(GrandMelee, ABattleCanBeRemovedAtItsHeightAndTheNextStartsClean) {
    Field field;
    fightGrandMelee(field, 6);
    field.battle.isHeroInControl = true;
    // The parent and the services are fetched while the battle still exists; after remove() it
    // must not be asked for them.
    Group& screen = *field.battle.parent();
    const BattleServices services{field.ui, field.catalog, field.progress, field.dropRate, field.battle.view()};
    field.battle.remove();
    // Gives timers and actions left over from the removed battle the chance to fire before the
    // next one is set up.
    field.run(6000);

    auto& next = screen.add<Battle>(services, catalog::MapId());
    EXPECT_THAT(next.getAllMonsters(), IsEmpty());
    EXPECT_FALSE(next.mainHero() || next.isHeroInControl);
    // The drop rate belongs to the field and is handed to both battles, so a change made by the
    // first would carry over if it were not reset.
    EXPECT_EQ(field.dropRate.normalItemEXRate, 10);
}

} // namespace
} // namespace torvane::battle
