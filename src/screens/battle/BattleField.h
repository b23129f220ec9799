#pragma once

#include <string_view>
#include <vector>

#include "battle/Factory.h"
#include "catalog/Battlefield.h"

namespace torvane {

class ProgressStrip;

/// Peoples a battle: it raises the buildings of the layout, and brings in units within the bounds of the battle's mode.
/// An id that names no record is logged and gives null.
class BattleField {
public:
    /// Places the layout's castles, towers, barriers and units. `opponent` levels the buildings of another player.
    BattleField(battle::Battle& battle, ProgressStrip& strip, const catalog::Battlefield& layout,
                const catalog::CastleLevels& opponent, double towerHpFactor);

    const catalog::RefreshPoints points;
    /// The player's castle or ship, and the enemy's castle. A battlefield may lack either.
    Handle<battle::Home> base;
    Handle<battle::Home> enemyBase;
    std::vector<Handle<battle::Tower>> enemyTowers;

    /// What sets the food and the magic: the record of `base` or, without one, of the player's castle.
    catalog::CastleRecord baseInfo() const;

    /// Without an x a unit comes in at its side's entrance.
    battle::Unit* addEnemy(std::string_view id, std::optional<double> x = {});
    /// "soldier3", "soldier3_level12", or an allied hero such as "hero2_1".
    battle::Unit* addSoldier(std::string_view id, std::optional<double> x = {});
    /// Has a unit say a language text as soon as it is well in view.
    void sayWhenSeen(battle::Unit& unit, std::string key);
    battle::Hero& createMainHero(const catalog::HeroRecord& record, std::optional<double> x = {});

private:
    void addHome(const catalog::Placement& home, const catalog::CastleLevels& opponent);
    void addTower(const catalog::Placement& tower, const catalog::CastleLevels& opponent, double hpFactor);
    double baseX() const { return base ? base->x : 0; }
    /// How far the player's units may go.
    double frontier() const;

    battle::Battle& battle_;
    ProgressStrip& strip_;
};

} // namespace torvane
