/*
 * Holds the shared state of one fight and connects its parts: physics world, draw layers, timers,
 * view and the lists of units. The engine's frame signal drives it, advancing the battle's clock
 * and passing the frame on unless the world is paused. Units join through enlist and are never
 * signed off; the lists are cleaned whenever they are asked for. Other objects are held by
 * handles, so a query can return null once its object has gone.
 */
#include "battle/Battle.h"

#include "battle/heroes/Hero.h"
#include "engine/Resources.h"
#include "ui/Context.h"

namespace torvane::battle {

namespace {

constexpr Vec2 gravity{0, 10};
constexpr double slowMotion = 0.5;
constexpr double offScreenAllowance = 100;
constexpr double focusRadius = 25;

} // namespace

// `missions` and `waves` are declared before the private members and so are built first: their
// constructors may keep the reference to the battle but must not use its services, world or layers
// yet.
Battle::Battle(Engine& engine, BattleServices services, catalog::MapId map, catalog::GameMode mode)
    : Group(engine),
      gameMode(mode),
      services_(services),
      shapes_(engine.resources().path("battle/shapes.json"), services.catalog),
      outfits_(engine.resources().path("battle/outfits.json")),
      world_(engine, gravity) {
    services.dropRate.beginBattle(map);
    // The layer pointers start out null, so this must run before layer or lane is called. Adding
    // them in enum order gives the draw order.
    for (Group*& layer : layers_) {
        layer = &add();
    }
    layer(Layer::Unseen).isVisible = false;
    engine.onFrame.connect(*this, [this] {
        if (!isPaused()) {
            // The clock moves before the signal, so listeners already see this frame's timeMs.
            ++frames_;
            onFrame.emit();
        }
    });
}

void Battle::endGame(Outcome outcome) {
    // After Win, a later Lose changes nothing, while Abandon replaces either.
    if (!outcome_ || outcome == Outcome::Abandon) {
        outcome_ = outcome;
    }
}

void Battle::pause() {
    // isPaused reads the world's state, so this call also stops frames_ and onFrame.
    world_.pause();
    timers().pauseAll();
    ui().spineEditor.pauseAllAnimations();
}

void Battle::resume() {
    world_.start();
    timers().resumeAll();
    ui().spineEditor.resumeAllAnimations();
}

Hero* Battle::mainHero() const {
    return mainHero_.get();
}

void Battle::setMainHero(Hero& hero) {
    mainHero_ = hero;
    missions.reportMainHero(hero.name);
}

Unit* Battle::executeBoss() const {
    return executeBoss_.get();
}

// The freeze is already in force and the boss set when the view is told, so the view can query
// both.
void Battle::beginExecution(Unit& boss) {
    allRoleStand_ = true;
    executeBoss_ = boss;
    view().showBossExecuteEvent(boss);
}

void Battle::cancelAllRoleStand() {
    // The exchange makes a second call do nothing, so the view hears of each freeze's end once.
    // The boss stays recorded.
    if (std::exchange(allRoleStand_, false)) {
        view().cancelAllRoleStand();
    }
}

void Battle::enlist(Unit& unit) {
    // The side's value is the index into two lists, unchecked. Appending keeps each list oldest
    // first, which unitsOf and frontOf rely on.
    sides_[static_cast<size_t>(unit.side())].emplace_back(unit);
    missions.reportTrained(unit.name);
}

std::vector<Unit*> Battle::unitsOf(catalog::Side side) {
    std::vector<Handle<Unit>>& list = sides_[static_cast<size_t>(side)];
    // Erasing is final: a unit without an active body is not listed again unless it is enlisted
    // anew. The returned vector is a copy, so enlisting during a loop over it does not disturb the
    // loop.
    std::erase_if(list, [](const Handle<Unit>& unit) { return !unit || !unit->isBodyActive(); });
    std::vector<Unit*> units(list.size());
    std::ranges::transform(list, units.begin(), &Handle<Unit>::get);
    return units;
}

Unit* Battle::frontOf(catalog::Side side) {
    Unit* front = nullptr;
    for (Unit* unit : unitsOf(side)) {
        // The fallen main hero keeps its body for good, but is no front line.
        const bool counts = !unit->isSneaking() && !(unit->isPlayerSide() && unit->isDead());
        // The list runs oldest first, so accepting a distance of 0 lets the younger of two abreast
        // win.
        if (counts && (!front || front->distanceAhead(unit->x) >= 0)) {
            front = unit;
        }
    }
    return front;
}

bool Battle::isObjInCamera(const Node& object, double margin) const {
    // With a camera offset of -500 and no margin the limit is 500 - 100 = 400: an object at 401
    // counts, one at 400 does not.
    return object.alive() && object.x > -view().cameraOffset().x - offScreenAllowance - margin;
}

Group& Battle::lane(int lineNum) const {
    // `lineNum` must be 1 to 4. The bounds check catches only indexes outside the whole array: 0
    // would give the Building layer and 5 the Front.
    return *layers_.at(static_cast<size_t>(Layer::Line1) + lineNum - 1);
}

Body& Battle::addBody(Node& node, std::string_view shape, BodyOptions options) {
    return world_.addBody(node, shapes_.get(shape), options);
}

Body& Battle::addFocusBody(Node& point) {
    // Remembered so that isFocusPoint can recognise it in contacts; a later call replaces it.
    focusPoint_ = point;
    return world_.addBody(point, Fixture{.radius = focusRadius, .filter = filter::focusPoint});
}

ui::SkeletonObject& Battle::createSkeleton(Group& parent, const ui::SkeletonSource& source, Vec2 position) const {
    ui::SkeletonObject& skeleton = ui().spineEditor.init(parent, source, position);
    // A skeleton made during a pause must start paused, or it would move while the rest stand
    // still; resume then starts it with the others.
    skeleton.isPause = isPaused();
    return skeleton;
}

ui::SkeletonObject& Battle::createSkeleton(Group& parent, const catalog::Look& look, Vec2 position) const {
    ui::SkeletonObject& skeleton =
        createSkeleton(parent, ui::SkeletonSource{look.json, look.imageInfo, look.jsonScale}, position);
    skeleton.xScale = look.xScale;
    return skeleton;
}

ui::SkeletonObject& Battle::createEffect(Group& parent, const ui::SkeletonSource& source, std::string_view animation,
                                         Vec2 position, ui::EffectOptions options) const {
    return ui().spineEditor.createEffect(parent, source, animation, position, std::move(options));
}

void Battle::playSound(std::string_view name) const {
    if (!name.empty()) {
        ui().music.playSoundEffect(name);
    }
}

void Battle::screenShake(double amplitude) const {
    ui().special.screenShake(view().screenGroup(), amplitude);
}

void Battle::screenShake2(double amplitude) const {
    ui().special.screenShake2(view().screenGroup(), amplitude);
}

void Battle::slowAllAnimations() const {
    // Only the animations are slowed: timeMs counts engine frames and keeps its pace.
    ui().spineEditor.slowAllAnimations(slowMotion);
}

const std::string& Battle::text(std::string_view key) const {
    return ui().language[key];
}

void Battle::warn(std::string_view key) const {
    view().showGameEventDialog(DialogSlot::Warning, text(key));
}

} // namespace torvane::battle
