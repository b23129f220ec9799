#pragma once

#include "battle/Action.h"
#include "battle/AttackRoll.h"
#include "battle/BloodBar.h"
#include "catalog/UnitRecord.h"

namespace torvane::battle {

class Battle;

constexpr Vec2 toVec2(catalog::Offset offset) {
    return {offset.x, offset.y};
}

/// Anything on the battlefield that has hit points: a unit or a building. It stands with its feet on its position, and
/// its node's `name` is its record's.
class Role : public Group {
public:
    const catalog::UnitKind id;
    const catalog::RoleType roleType;
    const catalog::DefendStyle defendStyle;
    const Vec2 bloodBarOffset;

    bool isBase = false; ///< A castle or the ship.
    bool isTower = false;
    int lineNum = 1;
    int seid = 0; ///< The number by which wave triggers name a boss or an enemy tower.
    double hp;

    /// A factor on all damage taken, for scripts to set. 0 is invulnerable.
    double defendParam = 1;

    Handle<BloodBar> bloodbar;

    Battle& battle() const { return battle_; }
    double maxHp() const { return maxHp_; }
    double hpShare() const { return hp / maxHp_; }
    Action state() const { return state_; }

    template <class... Actions>
    bool isIn(Actions... actions) const {
        return ((state_ == actions) || ...);
    }

    bool isDead() const { return state_ == Action::Die; }
    bool isBodyActive() const { return static_cast<bool>(body); }
    bool isBuilding() const { return roleType == catalog::RoleType::Building; }

    /// A hero on the player's side. An opponent's hero is a boss.
    bool isHero() const { return id == catalog::UnitKind::Hero; }
    bool isBoss() const { return id == catalog::UnitKind::Boss; }
    virtual bool isSneaking() const { return false; }

    catalog::Side side() const { return catalog::sideOf(id); }
    bool isPlayerSide() const { return side() == catalog::Side::Player; }

    /// The xScale that turns a picture this role's way.
    int facing() const { return catalog::xScaleOf(side()); }

    /// 1 when it advances to the right, -1 to the left.
    int forward() const { return -facing(); }

    /// How far an x lies ahead; negative when it lies behind.
    double distanceAhead(double otherX) const { return (otherX - x) * forward(); }

    /// The point `ahead` points forward and `down` points below the feet.
    Vec2 pointAhead(double ahead, double down = 0) const { return {x + ahead * forward(), y + down}; }

    /// Ignored once the role is dead.
    virtual void playAction(Action action) = 0;

    /// `defendParam` with every stance, aura and ward. At 0 or below, hits do nothing.
    virtual double damageFactor() const { return defendParam; }

    /// Takes one hit, and tells the missions and the waves. The dead take none.
    void damaged(const Hit& hit);
    void cured(double amount);

    void hideBloodBar();

protected:
    struct Sheet {
        std::string name;
        catalog::UnitKind id;
        double hp;
        Vec2 bloodBarOffset;
        catalog::RoleType roleType = catalog::RoleType::Building;
        catalog::DefendStyle defendStyle = catalog::DefendStyle::Building;
    };

    Role(Battle& battle, const Sheet& sheet);

    /// What a hit that it survives does to it.
    virtual void onHurt(const Hit& hit) = 0;
    virtual void onFullyCured() {}

    /// Takes the body away a moment later, when the contacts of this step have been told.
    void removeBodySoon();

    Action state_ = Action::Stand;

private:
    Battle& battle_;
    double maxHp_;
};

} // namespace torvane::battle
