#pragma once

#include "battle/units/Unit.h"

namespace torvane::battle {

/// Walks unseen past the front line, and shows itself at the first shooter, healer or building.
class Sneaker final : public Unit {
public:
    Sneaker(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double x, Bounds bounds);

    bool isSneaking() const override { return isSneaking_; }

private:
    void act() override;
    void sneakOver(std::optional<Action> action = {});

    bool isSneaking_ = true;
};

/// Heals the nearest wounded friend ahead of it, or else keeps behind the front unit.
class Curer final : public Unit {
public:
    Curer(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double x, Bounds bounds);

private:
    void act() override;
    void attackStart(const std::string& hitEffect) override;
    void checkTargetsForCurer();

    Handle<Role> cureTarget_;
};

/// Strikes once, then holds its shield up for as long as a target stays ahead.
class Defender final : public Unit {
public:
    using Unit::Unit;

    double damageFactor() const override;
    catalog::CanBeated canBeated() const override { return isDefending_ ? catalog::CanBeated::No : info.canBeated; }

private:
    void act() override;
    void onAnimationComplete(std::string_view animation) override;

    bool isDefending_ = false;
};

/// Blows itself up. That is no kill, and it leaves nothing.
class Bomber final : public Unit {
public:
    using Unit::Unit;

private:
    void act() override;
    void playAttack() override;
    void attackStart(const std::string& hitEffect) override;

    bool hasExploded_ = false;
};

/// Halts within throwing distance of its bound and hurls monsters, whether or not it sees anyone.
class Thrower final : public Unit {
public:
    using Unit::Unit;

private:
    void act() override;
    bool hasAttackTarget() const override { return true; }
};

/// soldier15: heals by what it deals, and its critical hits sweep a crowd.
class Berserker final : public Unit {
public:
    using Unit::Unit;

private:
    void attackStart(const std::string& hitEffect) override;
};

/// monster28: stops only for castles and towers, and hurls aside whoever its roller touches.
class Juggernaut final : public Unit {
public:
    Juggernaut(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double x, Bounds bounds);

private:
    void moveAttackSensorAndHalo() override;
    void attackStart(const std::string& hitEffect) override;
    void die() override;

    Handle<AttackObject> specialAttackObj_;
};

/// monster29: shells the castle from across the field.
class DoomCannon final : public Unit {
public:
    DoomCannon(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double x, Bounds bounds);

private:
    void attackStart(const std::string& hitEffect) override;
};

/// monster30 and its elite: in place of a shot, it haunts the ground under its target.
class Wraith final : public Unit {
public:
    using Unit::Unit;

private:
    void attackStart(const std::string& hitEffect) override;
};

} // namespace torvane::battle
