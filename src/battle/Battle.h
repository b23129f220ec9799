#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleView.h"
#include "battle/CollisionShapes.h"
#include "battle/Missions.h"
#include "battle/Outfits.h"
#include "battle/Waves.h"
#include "catalog/LevelRecord.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "ui/SpineEditor.h"

namespace torvane::catalog {
struct Catalog;
}
namespace torvane::protocol {
struct Progress;
}
namespace torvane::ui {
class Context;
}

namespace torvane::battle {

class Hero;
class Unit;

enum class Outcome { Win, Lose, Abandon };

/// The draw order of the battlefield, back to front. Within a layer the later object is in front.
enum class Layer {
    Unseen, ///< Sensors and hit areas; never drawn.
    Ground, ///< The scenery in the units' plane.
    Halo,
    Building,
    Line1,
    Line2,
    Line3,
    Line4,
    Front,
};

/// What a battle borrows from the game. All of it must outlive the battle.
struct BattleServices {
    ui::Context& ui;
    const catalog::Catalog& catalog;
    const protocol::Progress& progress;
    catalog::DropRateBonus& dropRate;
    BattleView& view;
};

/// One fight: its state, its physics world and the battlefield layer that holds everything in it. The scene adds it
/// under its camera, sets the missions, fills it through Factory.h, starts the waves and watches `isGameOver`. Removing
/// the node ends all of it, so nothing is carried from one battle to the next but the drop-rate bonus.
class Battle final : public Group {
public:
    /// `map` is the chosen level, which the drop-rate bonus follows.
    Battle(Engine& engine, BattleServices services, catalog::MapId map,
           catalog::GameMode mode = catalog::GameMode::NormolMode);

    const catalog::GameMode gameMode;
    Missions missions{*this};
    Waves waves{*this};

    /// Once a frame, after the physics step, unless the battle is paused.
    Signal<> onFrame;

    /// Nothing while the battle runs.
    std::optional<Outcome> isGameOver() const { return outcome_; }

    /// The first decision stands, but the player can always abandon.
    void endGame(Outcome outcome);

    /// Stops physics, the managed timers, every skeleton and the battle's clock. Pauses are not counted: one resume
    /// ends them all.
    void pause();
    void resume();
    bool isPaused() const { return world_.isPaused(); }

    /// Playing time: pauses do not count.
    double timeMs() const { return frames_ * 1000.0 / Engine::framesPerSecond; }

    /// The hero whom the player leads.
    Hero* mainHero() const;
    void setMainHero(Hero& hero);

    /// The player is steering the main hero by hand.
    bool isHeroInControl = false;

    /// The execute freeze holds: every unit stands, and attacks do no damage.
    bool allRoleStand() const { return allRoleStand_; }
    Unit* executeBoss() const;
    void beginExecution(Unit& boss);
    void cancelAllRoleStand();

    /// The units of a side that still have a body, oldest first. Buildings are not among them.
    std::vector<Unit*> unitsOf(catalog::Side side);
    std::vector<Unit*> getAllSoldiers() { return unitsOf(catalog::Side::Player); }
    std::vector<Unit*> getAllMonsters() { return unitsOf(catalog::Side::Enemy); }

    /// The unit of a side that has advanced farthest, sneakers aside; of two abreast, the younger.
    Unit* frontOf(catalog::Side side);
    Unit* getFirstSoldier() { return frontOf(catalog::Side::Player); }
    Unit* getFirstMonster() { return frontOf(catalog::Side::Enemy); }

    /// Whether an object is less than 100 + `margin` points left of the view, or anywhere right of that.
    bool isObjInCamera(const Node& object, double margin = 0) const;

    Group& layer(Layer layer) const { return *layers_[static_cast<size_t>(layer)]; }

    /// The layer of a ground line, counted from 1.
    Group& lane(int lineNum) const;

    BattleView& view() const { return services_.view; }
    ui::Context& ui() const { return services_.ui; }
    const catalog::Catalog& catalog() const { return services_.catalog; }
    const protocol::Progress& progress() const { return services_.progress; }
    Scheduler& timers() const { return engine().timers(); }
    Random& random() const { return engine().random(); }
    PhysicsWorld& world() { return world_; }
    const CollisionShapes& shapes() const { return shapes_; }
    const Outfits& outfits() const { return outfits_; }

    /// Gives a node the body of a named collision shape.
    Body& addBody(Node& node, std::string_view shape, BodyOptions options = {});

    /// Gives the camera's focus point its body. Nothing hits it, as it is no role, but an exploding shot of the enemy
    /// that meets it explodes there.
    Body& addFocusBody(Node& point);
    bool isFocusPoint(const Node& node) const { return &node == focusPoint_.get(); }

    ui::SkeletonObject& createSkeleton(Group& parent, const ui::SkeletonSource& source, Vec2 position = {}) const;

    /// A record's figure, at its size and facing its way.
    ui::SkeletonObject& createSkeleton(Group& parent, const catalog::Look& look, Vec2 position = {}) const;

    ui::SkeletonObject& createEffect(Group& parent, const ui::SkeletonSource& source, std::string_view animation,
                                     Vec2 position = {}, ui::EffectOptions options = {}) const;

    /// An empty name is silence.
    void playSound(std::string_view name) const;
    void screenShake(double amplitude) const;
    void screenShake2(double amplitude) const;

    /// Half speed for every skeleton on the field: the end of the main hero or of the last boss.
    void slowAllAnimations() const;

    const std::string& text(std::string_view key) const;

    /// Shows a language text in the dialog slot for warnings.
    void warn(std::string_view key) const;

private:
    friend class Unit;

    void enlist(Unit& unit);

    BattleServices services_;
    CollisionShapes shapes_;
    Outfits outfits_;
    PhysicsWorld world_;
    std::array<Group*, static_cast<size_t>(Layer::Front) + 1> layers_{};
    std::array<std::vector<Handle<Unit>>, 2> sides_;
    Handle<Hero> mainHero_;
    Handle<Unit> executeBoss_;
    Handle<Node> focusPoint_;
    std::optional<Outcome> outcome_;
    bool allRoleStand_ = false;
    int frames_ = 0;
};

} // namespace torvane::battle
