/*
 * Sets up a battle that its caller drives by hand. The constructor puts it on an engine of its
 * own, soldier(), enemy() and hero() place units in it, and runUntil() steps the engine until a
 * condition holds. What the battle asks its view to show is added to a list in the order of the
 * calls.
 */
#include "dev/skirmish/Skirmish.h"

#include "base/Files.h"

namespace torvane::dev {

namespace {

// Loaded on the first call and then shared by every Skirmish in the process, so it must stay
// unchanged.
const catalog::Catalog& sharedCatalog() {
    static const catalog::Catalog catalog(resourceDirectory());
    return catalog;
}

} // namespace

Skirmish::Skirmish(uint64_t seed, catalog::GameMode mode)
    : engine({.seed = seed}),
      catalog(sharedCatalog()),
      battle(screen_.add<battle::Battle>(battle::BattleServices{ui, catalog, progress, dropRate, *this},
                                         catalog::MapId(), mode)) {}

battle::Unit& Skirmish::soldier(std::string_view name, double x, int level, battle::Bounds bounds) {
    return *Handle(battle::createSoldier(battle, name, level, x, bounds));
}

battle::Unit& Skirmish::enemy(std::string_view id, double x, battle::Bounds bounds) {
    return *Handle(battle::createEnemy(battle, id, x, bounds));
}

battle::Hero& Skirmish::hero(int heroType, double x, catalog::Side side, int auraLevel) {
    const catalog::HeroPreset preset{catalog::heroName(heroType), 1, catalog::SkillLevels{1, 1, auraLevel, 1},
                                     std::vector<catalog::EquippedPiece>(), 1};
    // Returns before setMainHero, so an enemy hero leaves the main hero as it was.
    if (side == catalog::Side::Enemy) {
        return battle::createHero(battle, *catalog.heroList.getPVPEnemyHeroInfo(preset), x, wholeField);
    }
    battle::Hero& hero = battle::createHero(battle, *catalog.heroList.getPresetHeroInfo(preset), x, wholeField);
    battle.setMainHero(hero);
    return hero;
}

// Tests the condition before the limit, so one that already holds gives 0 without a step, and one
// that comes true on the step that reaches the limit still counts.
std::optional<double> Skirmish::runUntil(const std::function<bool()>& condition, double limitMs) {
    const double start = engine.timeMs();
    while (!condition()) {
        if (engine.timeMs() - start >= limitMs) {
            return std::nullopt;
        }
        engine.step();
    }
    return engine.timeMs() - start;
}

void Skirmish::showMoodBubble(battle::Unit&, battle::Mood mood) {
    // The words must keep the order of battle::Mood; at() throws for a value beyond the fourth.
    shown.emplace_back(std::array{"angry", "surprise", "chaos", "happy"}.at(static_cast<size_t>(mood)));
}

void Skirmish::showBossExecuteEvent(battle::Unit&) {
    shown.emplace_back("freeze");
    // Needs a main hero, which hero() sets for the player's side.
    battle.mainHero()->runToExecute();
}

} // namespace torvane::dev
