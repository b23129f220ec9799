#pragma once

#include <optional>
#include <string>

namespace torvane::catalog {

enum class RoleType {
    GroundFighter,
    GroundDefender,
    GroundShooter,
    GroundBoom,
    Building,
    Sneak,
    Curer,
    MonsterCreater
};

enum class AttackType {
    CloseCombat,
    Defender,
    Boom,
    ParabolicShoot,
    StraightShoot,
    StraightShootBoom,
    ParabolicShootBoom,
    SpecialShoot,
    Cure,
    ThrowMonster,
};

enum class AttackStyle { Normal, Siege };
enum class DefendStyle { Normal, Building };
enum class AIType { Common, RageAI, DashAI, DashMove2, HitAndRunAI, StandBackAI, HeroAI };
enum class BeatType { Normal, SuperBeat };

/// How a unit takes a knock-back. With `Resistance` it goes a tenth as far.
enum class CanBeated { Yes, Resistance, No };

enum class Side { Player, Enemy };

/// A record's `id`. Buildings are `Soldier` on the player's side and `Monster` on the enemy's.
enum class UnitKind { Soldier, Hero, Monster, Boss };

constexpr Side sideOf(UnitKind kind) {
    return kind == UnitKind::Soldier || kind == UnitKind::Hero ? Side::Player : Side::Enemy;
}

constexpr Side opposite(Side side) {
    return side == Side::Player ? Side::Enemy : Side::Player;
}

/// Skeletons are drawn facing left, so the player's side is mirrored.
constexpr int xScaleOf(Side side) {
    return side == Side::Player ? -1 : 1;
}

/// The kinds of unit that an attack or an aura reaches: always the two kinds of one side.
struct IdTable {
    Side side = Side::Enemy;

    constexpr bool contains(UnitKind kind) const { return sideOf(kind) == side; }
};

/// Whole numbers from `low` to `high`, both included.
struct Range {
    int low = 0;
    int high = 0;
    bool operator==(const Range&) const = default;
};

struct Offset {
    double x = 0;
    double y = 0;
    bool operator==(const Offset&) const = default;
};

/// A skeleton file with the atlas it is drawn from.
struct Look {
    std::string json;
    std::string image;
    std::string imageInfo;
    double jsonScale = 1;
    int xScale = 1;
};

/// Names of collision shapes; empty where the unit has none.
struct Physics {
    std::string role;
    std::string attack;
    std::string dash;
    std::string boom;
};

/// Sound names by moment; empty where nothing plays.
struct Audio {
    std::string attack;
    std::string attack2;
    std::string attackEvent;
    std::string attack2Event;
    std::string die;
    std::string skill1;
    std::string skill2;
    std::string skill3;
    std::string skill2Event;
};

enum class HaloType { Speed, Attack, AttackS, AttackE, AttackSpeed, Crit };

struct HaloParam {
    HaloType type = HaloType::Attack;
    double value = 1;
    double value2 = 1; ///< The defence factor of a `Speed` aura.
};

/// An aura around a unit.
struct Halo : Look {
    double haloRange = 0;
    HaloParam haloParam;
    IdTable otherIdTable;
};

struct SupplyDrop {
    int chance = 0;
    int amount = 0;
    bool operator==(const SupplyDrop&) const = default;
};

/// What an enemy leaves behind when it is destroyed.
struct Supply {
    SupplyDrop food;
    SupplyDrop magic;
    bool operator==(const Supply&) const = default;
};

/// How a unit or a tower's shooter strikes. Chances are percent, times are seconds, distances are points.
struct AttackStats {
    AttackType attackType = AttackType::CloseCombat;
    AttackStyle attackStyle = AttackStyle::Normal;
    IdTable otherIdTable;
    double power = 10;
    double powerAP = 1;
    double attackCD = 1.5;
    Range attackRange{70, 80};
    int maxTargetNum = 1;

    double critPro = 0;
    double critMulti = 1;
    double beatPro = 0;
    double beatDis = 0;
    BeatType beatType = BeatType::Normal;
    double stunPro = 0;
    double stunTime = 0;
    double slowPro = 0;
    double slowMulti = 1;
    double slowTime = 0;

    std::string bulletImage;
    std::string bulletJson;
    Offset bulletOffset;
    Offset bulletOffset2; ///< Where a critical shot starts.
    double bulletSpeed = 0;
    double bulletTorque = 0;
};

/// The stat sheet of a soldier, hero, monster or boss. A field that ends in AP is the growth per level.
struct UnitRecord : AttackStats, Look {
    std::string name;
    UnitKind id = UnitKind::Monster;
    int level = 1;
    RoleType roleType = RoleType::GroundFighter;
    DefendStyle defendStyle = DefendStyle::Normal;
    AIType aiType = AIType::Common;
    Range lineRange{1, 4}; ///< Ground lines, counted from 1: see `groundLineY`.
    double hp = 50;
    double speed = 100;

    bool canSlow = true;
    bool canStun = true;
    CanBeated canBeated = CanBeated::Yes;
    bool canBeExecuted = false;

    double hpAP = 2;
    double cdAP = 0;
    double critProAP = 0;
    double beatProAP = 0;
    double stunProAP = 0;

    int attackTimer = 100; ///< Milliseconds that a melee hit shape lives.
    std::string createMonsterName;
    std::string bulletEffectJson;
    std::optional<Halo> halo;
    std::optional<Supply> supply;

    Physics physics;
    Audio audio;
    Offset bloodBarOffset{0, -190};
    double effectScale = 1;
};

/// What the player's units show beside their stats.
struct Ratings {
    int opeval = 0;  ///< Damage per second.
    int opeval2 = 0; ///< Damage per second against buildings.
    int strength = 0;
};

/// The factor on a hit's damage: siege weapons are made for buildings, and others are not.
constexpr double getAttackParam(AttackStyle attack, DefendStyle defend) {
    if (defend != DefendStyle::Building) {
        return 1;
    }
    return attack == AttackStyle::Siege ? 1.5 : 0.6;
}

} // namespace torvane::catalog
