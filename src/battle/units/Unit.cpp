/*
 * Builds a unit from its record and drives it frame by frame until removeBody() cuts the
 * connection. Each update() refreshes the execution prompt, moves the sensor and the aura to the
 * unit, and then lets act() hand over to the behaviour that the record names. Hits come in through
 * onHurt(), which turns their impact into a push or a stun. Both sides meet in playAction(), whose
 * state the later checks read. Speed, power and cooldown are worked out from the record and the
 * conditions at each call.
 */
#include "battle/units/Unit.h"

#include "battle/Battle.h"
#include "battle/heroes/Hero.h"
#include "battle/units/AI.h"
#include "battle/units/Halo.h"
#include "catalog/GameData.h"
#include "catalog/UnitId.h"
#include "ui/Context.h"

namespace torvane::battle {

using catalog::UnitKind;

namespace {

/// A soldier sent from a castle that is out of view hurries until it can be seen.
constexpr double runToWarSpeed = 1000;
constexpr double sensorHalfHeight = 100;
constexpr double knockBackMs = 450;
constexpr double resistedKnockBack = 0.1;
constexpr int highestShownLevel = 99;
constexpr Vec2 levelLabelOffset{-38, 0.5};
constexpr double levelLabelSize = 14;

/// Another player's troops are drawn with the player's own art; in a crowd only this tells the sides apart.
constexpr Color rivalTint{1, 0.74, 0.7};

bool isRival(const Role& role) {
    return !role.isPlayerSide() && (role.name.starts_with("soldier") || role.name.starts_with("hero"));
}

/// The share that an execution takes comes on top of the record's hit points.
double battleHp(const catalog::UnitRecord& record) {
    // With a share of 0.2, a record of 800 gives 1000 hit points: the prompt's threshold is then
    // 200, and the 800 above it are what the record promised.
    return record.canBeExecuted ? record.hp / (1 - catalog::executePer) : record.hp;
}

} // namespace

Unit::Unit(Engine&, Battle& battle, const catalog::UnitRecord& record, double startX, Bounds bounds)
    : Role(battle, {record.name, catalog::countsAsBoss(record.name) ? UnitKind::Boss : record.id, battleHp(record),
                    toVec2(record.bloodBarOffset), record.roleType, record.defendStyle}),
      info(record),
      image(battle.createSkeleton(*this, record)),
      leftBound(bounds.left),
      rightBound(bounds.right),
      isRunningToWar_(id == UnitKind::Soldier && !catalog::isPvp(battle.gameMode)) {
    lineNum = battle.random().between(info.lineRange.low, info.lineRange.high);
    setPosition({startX, catalog::groundLineY(lineNum)});
    battle.outfits().dress(image, name);
    if (isRival(*this)) {
        image.tint = rivalTint;
    }
    addBloodBar();
    battle.addBody(*this, info.physics.role);

    const int attackRange = battle.random().between(info.attackRange.low, info.attackRange.high);
    const catalog::Side seen = roleType == catalog::RoleType::Curer ? side() : opposite(side());
    // A curer's sensor looks for its own side, any other unit's for the opposite one. The range is
    // drawn per unit, so two units of one record can differ in reach.
    attacksensor = AttackSensor::create(battle, position(), {attackRange, sensorHalfHeight}, seen);
    attacksensor->body->follow(*body);
    if (info.halo) {
        // The aura lies on a layer of its own and is not a child of the unit. It therefore has to
        // be moved each frame and removed by hand in removeBody().
        halo_ = battle.layer(Layer::Halo).add<Halo>(battle, *info.halo, position());
        halo_->body->follow(*body);
    }

    image.onEvent = [this](int track, const SkeletonEvent& event) {
        if (track == 0) {
            onAnimationEvent(event);
        }
    };
    image.onComplete = [this](int track, int) {
        if (track == 0) {
            onAnimationComplete(image.currentAnimation(0));
        }
    };
    loop_ = battle.onFrame.connect(*this, [this] { update(); });
    // Overrides of derived classes are not yet in effect here, so a kind that runs differently
    // must play the action again in its own constructor.
    Unit::playAction(Action::Run);
    battle.enlist(*this);
}

void Unit::addBloodBar() {
    if (isHero() || isBoss()) {
        bloodbar = addAt<BloodBar>(bloodBarOffset,
                                   BarStyle{"heroBloodBarBg", isHero() ? "heroBloodBar" : "heroBloodBar_Red"}, hp);
    } else {
        bloodbar =
            addAt<BloodBar>(bloodBarOffset, BarStyle{"bloodbarBg", isPlayerSide() ? "bloodbar" : "bloodbar_Red"}, hp);
        const std::string level = info.level > highestShownLevel ? "??" : std::to_string(std::max(1, info.level));
        const TextStyle style{.font = battle().ui().font(),
                              .size = levelLabelSize,
                              .color = Color::black(),
                              .outlineWidth = 2,
                              .outlineColor = Color::white()};
        bloodbar->addAt<Text>(levelLabelOffset, level, style).name = "levelNum";
    }
    // The tallest boss's bar would stand under the HUD on a screen lower than the field.
    bloodbar->keepBelow(highestFigureTop);
}

double Unit::speed() const {
    // A slow also holds back a soldier on its way to war: a factor of 0.5 makes its 1000 into 500.
    return (isRunningToWar_ ? runToWarSpeed : info.speed) * conditions.speedFactor();
}

AttackDice Unit::dice() const {
    AttackDice dice(info);
    dice.critPro += conditions.critBonus();
    if (isBoss()) {
        dice.beat.state = Impact::State::Beated2;
    }
    return dice;
}

AttackRoll Unit::setAttackObjInfo(const AttackOverrides& overrides) const {
    return dice().roll(battle().random(), overrides);
}

Strike Unit::strike() const {
    // The roll was made when the attack began, but the power is read now, so a buff gained or lost
    // in between counts.
    return Strike::of(info, attackPower(), attackRoll);
}

void Unit::update() {
    if (isRunningToWar_ && battle().isObjInCamera(*this)) {
        isRunningToWar_ = false;
        // The body keeps the velocity it was last given, so the slower pace must be set here or
        // the soldier would rush on until its next action.
        keepPace();
    }
    if (info.canBeExecuted) {
        // Stands before the check for the end of the battle, which can leave the frame early; the
        // prompt must still be hidden then.
        checkExecute();
    }
    if (!ai::checkForGameover(*this)) {
        return;
    }
    moveAttackSensorAndHalo();
    if (!battle().allRoleStand()) {
        act();
    } else if (!isIn(Action::Stand)) {
        // Played once on entering the pause, since playing it each frame would start the animation
        // over and over.
        playAction(Action::Stand);
    }
}

void Unit::act() {
    if (!ai::isFree(*this)) {
        return;
    }
    const bool hasTarget = ai::checkTargets(*this);
    switch (info.aiType) {
    case catalog::AIType::RageAI:
        return ai::rageMove(*this, hasTarget);
    case catalog::AIType::DashAI:
        return ai::dashMove(*this, hasTarget);
    case catalog::AIType::DashMove2:
        return ai::dashMove2(*this, hasTarget);
    case catalog::AIType::HitAndRunAI:
        return ai::hitAndRunAI(*this, hasTarget);
    case catalog::AIType::StandBackAI:
        return ai::standBackAI(*this, hasTarget);
    case catalog::AIType::HeroAI:
        return ai::heroAutoAI(*this, hasTarget);
    case catalog::AIType::Common:
        return ai::commonMove(*this, hasTarget);
    }
}

void Unit::moveAttackSensorAndHalo() {
    attacksensor->setPosition(position());
    if (halo_) {
        halo_->setPosition(position());
    }
    if (dashObj_) {
        dashObj_->setPosition(position());
    }
}

// Creates the prompt once and from then on only shows or hides it, so a unit healed above the
// threshold loses it for a while. Pressing it removes the prompt, and executed_ keeps the next
// frame from making a new one.
void Unit::checkExecute() {
    const Hero* hero = battle().mainHero();
    if (!hero || executed_) {
        return;
    }
    const bool isWanted = !battle().isGameOver() && hp <= maxHp() * catalog::executePer && hero->canExecute(*this);
    if (executeGuidance) {
        executeGuidance->isVisible = isWanted;
    } else if (isWanted) {
        executeGuidance = add<ExecutePrompt>(battle(), [this] {
            executed_ = true;
            battle().beginExecution(*this);
        });
    }
}

void Unit::onHurt(const Hit& hit) {
    // A hero in the middle of a skill is neither pushed nor stunned, but the slow below still
    // takes hold.
    const bool keepsCasting = isHero() && isIn(Action::Skill1, Action::Skill2, Action::Skill3);
    // A distance for the beaten states, seconds for a stun.
    const double amount = hit.impact.stateparam;
    switch (keepsCasting ? Impact::State::None : hit.impact.state) {
    case Impact::State::Beated:
        beated(amount);
        break;
    case Impact::State::Beated2:
        beated(amount, Action::Beated2);
        break;
    case Impact::State::Allbeated:
        beated(amount, Action::Beated, true);
        break;
    case Impact::State::Stun:
        stun(amount);
        break;
    case Impact::State::None:
        break;
    }
    if (hit.slow.seconds > 0 && info.canSlow) {
        conditions.slowDown(hit.slow);
    }
}

void Unit::beated(double distance, Action action, bool isForced) {
    if (!isForced && (canBeated() == catalog::CanBeated::No || isIn(Action::Stun))) {
        return;
    }
    playAction(action);
    if (canBeated() == catalog::CanBeated::Resistance) {
        distance *= resistedKnockBack;
    }
    // The blow is shown in any case, but a unit is not pushed past its home: at 80 from it, a push
    // of 100 leaves it where it is, while a resisted one of 10 moves it.
    if (ai::distanceFromHome(*this) > distance) {
        // Two pushes at once would both write x, so the newer one replaces the older and starts
        // from where the unit is now.
        knockBack_.cancel();
        knockBack_ = battle().timers().tween(*this, {.time = knockBackMs, .x = pointAhead(-distance).x});
    }
}

void Unit::stun(double seconds) {
    if (!info.canStun) {
        return;
    }
    if (!isIn(Action::Stun)) {
        playAction(Action::Stun);
    }
    // The latest stun decides: one of 1 second that lands 1 second into a stun of 3 ends it after
    // 2 in all.
    stunTimer_.cancel();
    stunTimer_ = battle().timers().after(*this, seconds * 1000, [this] {
        // A forced blow may have replaced the stun meanwhile, and its action must not be cut
        // short.
        if (isIn(Action::Stun)) {
            playAction(Action::Stand);
        }
    });
}

bool Unit::attackWhenReady(double cooldownFactor, Action action) {
    if (!canAttack()) {
        return false;
    }
    playAction(action);
    // The timer has nothing to do when it ends; canAttack() only asks whether it runs. A cooldown
    // of 2 seconds with a factor of 0.5 blocks the next attack for 1000 ms.
    attacked_ = battle().timers().after(*this, attackcd() * cooldownFactor * 1000, [] {});
    return true;
}

void Unit::enrage() {
    if (!std::exchange(showedRage_, true)) {
        showMood(Mood::Angry);
    }
}

bool Unit::say(std::string_view key) {
    const std::optional<std::string> text = battle().ui().language.find(key);
    if (text) {
        battle().view().showBubble(*this, *text);
    }
    return text.has_value();
}

void Unit::showMood(Mood mood) {
    battle().view().showMoodBubble(*this, mood);
}

void Unit::removeBody() {
    loop_.disconnect();
    attacksensor.remove();
    // Removing the aura makes it take its buffs back from the units still inside.
    halo_.remove();
    removeBodySoon();
}

} // namespace torvane::battle
