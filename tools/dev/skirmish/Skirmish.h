#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/Factory.h"
#include "catalog/Catalog.h"
#include "protocol/Progress.h"
#include "ui/Context.h"

namespace torvane::dev {

/// A battle on an empty field, with no window and no scene: for the battle's tests and benchmarks. It stands in for the
/// scene by writing down what it is asked to show.
class Skirmish : private battle::BattleView {
public:
    static constexpr battle::Bounds wholeField{0, 2400};

    explicit Skirmish(uint64_t seed = 1, catalog::GameMode mode = catalog::GameMode::NormolMode);
    ~Skirmish() override { engine.shutDown(); }

    Engine engine;
    ui::Context ui{engine};
    const catalog::Catalog& catalog;
    protocol::Progress progress;
    catalog::DropRateBonus dropRate;

private:
    Group& screen_ = engine.stage().add();
    Group& hud_ = engine.stage().add();

public:
    /// Its position is the camera's offset.
    battle::Battle& battle;

    /// Bubbles and dialogs as their texts; otherwise "angry", "surprise", "chaos", "happy", "attacked", "camera",
    /// "freeze" or "thaw".
    std::vector<std::string> shown;
    std::map<battle::SupplyKind, int> collected;

    /// What the battle is told of the HUD, on the screen.
    std::vector<Box> hudParts;

    battle::Unit& soldier(std::string_view name, double x, int level = 1, battle::Bounds bounds = wholeField);
    battle::Unit& enemy(std::string_view id, double x, battle::Bounds bounds = wholeField);

    /// A hero of level 1 with all three skills at level 1. On the player's side it becomes the main hero.
    battle::Hero& hero(int heroType, double x, catalog::Side side = catalog::Side::Player, int auraLevel = 0);

    void run(double ms) { engine.stepFor(ms); }

    /// Runs until the condition holds, and tells how long that took; nothing when the limit passed first.
    std::optional<double> runUntil(const std::function<bool()>& condition, double limitMs = 30000);

private:
    Group& screenGroup() override { return screen_; }
    Group& hud() override { return hud_; }
    Group& castlePanel() override { return hud_; }
    Vec2 cameraOffset() const override { return battle.position(); }
    std::vector<Box> hudBoxes() const override { return hudParts; }
    void showBubble(battle::Unit&, const std::string& text) override { shown.push_back(text); }
    void showMoodBubble(battle::Unit&, battle::Mood mood) override;
    void showGameEventDialog(battle::DialogSlot, const std::string& text) override { shown.push_back(text); }
    void showAttackedWarning() override { shown.emplace_back("attacked"); }
    void cameraMoveToRole(double) override { shown.emplace_back("camera"); }
    void showBossExecuteEvent(battle::Unit&) override;
    void cancelAllRoleStand() override { shown.emplace_back("thaw"); }
    bool collects(battle::SupplyKind) const override { return true; }
    void collect(battle::SupplyKind kind, int amount) override { collected[kind] += amount; }
};

} // namespace torvane::dev
