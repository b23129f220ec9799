#pragma once

#include <string>
#include <string_view>

#include "battle/AttackObject.h"
#include "battle/AttackSensor.h"
#include "battle/BattleView.h"
#include "battle/Role.h"
#include "battle/units/Conditions.h"
#include "battle/units/ExecutePrompt.h"
#include "engine/Scheduler.h"
#include "engine/Signal.h"
#include "ui/SpineEditor.h"

namespace torvane::battle {

class Halo;

/// The stretch of the battlefield that a unit may use.
struct Bounds {
    double left = 0;
    double right = 0;
};

/// A soldier, monster, boss or hero. Each frame a behaviour (AI.h) chooses its action; the action sets its velocity and
/// animation; the animation's event makes the attack, and its end leads to the next action. As it stands this is a
/// plain fighter or shooter: other kinds override what differs.
class Unit : public Role {
public:
    Unit(Engine& engine, Battle& battle, const catalog::UnitRecord& record, double x, Bounds bounds);

    /// Its own copy of the record. It is never changed by the fight, but a script may change its chances.
    catalog::UnitRecord info;
    ui::SkeletonObject& image;
    Conditions conditions{*this};

    double leftBound;
    double rightBound;

    /// Whether it leaves its bound to meet an enemy that is close beyond it.
    bool isOnGuard = true;

    /// Gone from the moment of death.
    Handle<AttackSensor> attacksensor;

    /// There from the first time that the unit can be executed until the player does it.
    Handle<ExecutePrompt> executeGuidance;

    /// The roll and the aim of the attack under way.
    AttackRoll attackRoll;
    Vec2 attackObjTarget;

    /// The record's values with every slow, aura and stance.
    double speed() const;
    double attackPower() const { return info.power * conditions.powerFactor(); }
    virtual double attackcd() const { return info.attackCD * conditions.cooldownFactor(); }
    virtual catalog::CanBeated canBeated() const { return info.canBeated; }
    double damageFactor() const override { return defendParam * conditions.damageFactor(); }
    AttackDice dice() const;

    /// A fresh roll of its dice, with what the attack makes of it.
    AttackRoll setAttackObjInfo(const AttackOverrides& overrides = {}) const;

    /// What the attack under way does.
    Strike strike() const;

    /// One of its effect skeletons, which share its atlas.
    ui::SkeletonSource effectSource(std::string file) const { return {std::move(file), info.imageInfo}; }

    void playAction(Action action) override;

    /// Throws it back, unless it is immune or stunned and the blow is not forced.
    void beated(double distance, Action action = Action::Beated, bool isForced = false);

    /// A new stun starts the full time again.
    void stun(double seconds);

    /// Sets the velocity anew after its speed has changed.
    void keepPace();

    /// A speech bubble with a language text. False when there is no such text.
    bool say(std::string_view key);
    void showMood(Mood mood);

    bool canDash() const { return !dashed_.isActive(); }
    bool canAttack() const { return !attacked_.isActive(); }

    /// Takes the action unless the last attack's cooldown still runs, which it then starts. False while it waits.
    bool attackWhenReady(double cooldownFactor = 1, Action action = Action::Attack);

    /// Shows the angry mood, the first time only.
    void enrage();

protected:
    /// One frame of the battle.
    virtual void update();

    /// Chooses the next action. Called each frame in which nothing forbids the unit to act.
    virtual void act();

    /// Brings along what is not its child but must stay with it.
    virtual void moveAttackSensorAndHalo();

    /// The steps of an attack: whether there is a point in it, what may come in its place, how it looks, what it does.
    virtual bool hasAttackTarget() const { return attacksensor && attacksensor->first(); }
    virtual bool replaceAttack();
    virtual void playAttack();
    virtual void attackStart(const std::string& hitEffect);

    /// Of track 0.
    virtual void onAnimationEvent(const SkeletonEvent& event);
    virtual void onAnimationComplete(std::string_view animation);

    virtual void dash();
    virtual void die();
    void onHurt(const Hit& hit) override;
    void onFullyCured() override { showMood(Mood::Happy); }

    /// Plays an animation on track 0, standing still.
    void show(std::string_view animation, bool loop = false);
    void setSpeed(double forwardSpeed);
    void playAttackEventSound();

    /// Takes it out of the fight: it stops acting and loses its sensor, its aura and, in a moment, its body.
    void removeBody();

private:
    void addBloodBar();
    void attack();
    void remark();
    void checkExecute();

    Handle<Halo> halo_;
    Handle<AttackObject> dashObj_;
    Connection loop_;
    Timer attacked_;
    Timer dashed_;
    Timer bubbleCD_;
    Timer stunTimer_;
    Timer knockBack_;
    bool isRunningToWar_;
    bool showedPose_ = false;
    bool showedRage_ = false;
    bool executed_ = false;
};

} // namespace torvane::battle
