/*
 * Fills unit, building and shooter records from data rows. Fields fetched with `at` are required,
 * while those fetched with `read` or `find` may be missing and then keep the value the record had
 * before. Defaults must therefore be set before a row is read, and values that a row may not
 * change after it. `readUnit` and `readShooter` share `readAttackStats`, and both derive facing
 * and foes from the side.
 */
#include "catalog/UnitReader.h"

#include "catalog/UnitId.h"

namespace torvane::catalog {
namespace {

// The tables below hold words without their enumerators, so a word's position is what ties it to
// its value. Keep each table in the order of its enum, and extend both together.
constexpr std::string_view roleTypes[] = {"groundFighter", "groundDefender", "groundShooter", "groundBoom",
                                          "building",      "sneak",          "curer",         "monsterCreater"};
constexpr std::string_view attackTypes[] = {
    "closeCombat",       "defender",           "boom",         "parabolicShoot", "straightShoot",
    "straightShootBoom", "parabolicShootBoom", "specialShoot", "cure",           "throwMonster"};
constexpr std::string_view attackStyles[] = {"normal", "siege"};
constexpr std::string_view defendStyles[] = {"normal", "building"};
constexpr std::string_view aiTypes[] = {"common",      "rageAI",      "dashAI", "dashMove2",
                                        "hitAndRunAI", "standBackAI", "heroAI"};
constexpr std::string_view beatTypes[] = {"normal", "superBeat"};
constexpr std::string_view haloTypes[] = {"speed", "attack", "attackS", "attackE", "attackSpeed", "crit"};

// Starts from an empty `Audio`, so a row's "audio" replaces the unit's whole set of sounds: one
// left out becomes silent instead of keeping its earlier name.
Audio readAudio(DataNode row) {
    Audio audio;
    row.read("attack", audio.attack);
    row.read("attack2", audio.attack2);
    row.read("attackEvent", audio.attackEvent);
    row.read("attack2Event", audio.attack2Event);
    row.read("die", audio.die);
    row.read("skill1", audio.skill1);
    row.read("skill2", audio.skill2);
    row.read("skill3", audio.skill3);
    row.read("skill2Event", audio.skill2Event);
    return audio;
}

Halo readHalo(DataNode row, Side side) {
    Halo halo;
    halo.json = "spine/effects/fx_guanghuan.json";
    setAtlas(halo, "spine/effects/commonEffects");
    // An aura reaches the side of its bearer, whereas the attack table set in `readUnit` holds the
    // opposite side.
    halo.otherIdTable = {side};
    halo.haloRange = row.at("haloRange").as<double>();
    halo.haloParam.type = row.at("haloType").asEnum<HaloType>(haloTypes);
    row.read("value", halo.haloParam.value);
    return halo;
}

// The value is either a boolean or one word, so the text test must come before the conversion to
// `bool`. Any other word is reported through `fail`.
CanBeated readCanBeated(DataNode value) {
    if (!value.isText()) {
        return value.as<bool>() ? CanBeated::Yes : CanBeated::No;
    }
    if (value.as<std::string>() != "resistance") {
        value.fail("must be true, false or \"resistance\"");
    }
    return CanBeated::Resistance;
}

void readBody(DataNode row, UnitRecord& unit) {
    row.read("roleType", unit.roleType, roleTypes);
    row.read("defendStyle", unit.defendStyle, defendStyles);
    row.read("AIType", unit.aiType, aiTypes);
    row.read("lineRange", unit.lineRange);
    row.read("hp", unit.hp);
    row.read("speed", unit.speed);
    row.read("canSlow", unit.canSlow);
    row.read("canStun", unit.canStun);
    row.read("canBeExecuted", unit.canBeExecuted);
    if (const auto canBeated = row.find("canBeated")) {
        unit.canBeated = readCanBeated(*canBeated);
    }
    row.read("hpAP", unit.hpAP);
    row.read("cdAP", unit.cdAP);
    row.read("critProAP", unit.critProAP);
    row.read("beatProAP", unit.beatProAP);
    row.read("stunProAP", unit.stunProAP);
}

} // namespace

void readAttackStats(DataNode row, AttackStats& stats) {
    row.read("attackType", stats.attackType, attackTypes);
    row.read("attackStyle", stats.attackStyle, attackStyles);
    row.read("power", stats.power);
    row.read("powerAP", stats.powerAP);
    row.read("attackCD", stats.attackCD);
    row.read("attackRange", stats.attackRange);
    row.read("maxTargetNum", stats.maxTargetNum);
    row.read("critPro", stats.critPro);
    row.read("critMulti", stats.critMulti);
    row.read("beatPro", stats.beatPro);
    row.read("beatDis", stats.beatDis);
    row.read("beatType", stats.beatType, beatTypes);
    row.read("stunPro", stats.stunPro);
    row.read("stunTime", stats.stunTime);
    row.read("slowPro", stats.slowPro);
    row.read("slowMulti", stats.slowMulti);
    row.read("slowTime", stats.slowTime);
    row.read("bulletImage", stats.bulletImage);
    row.read("bulletJson", stats.bulletJson);
    // One offset serves both kinds of shot unless the row also gives "bulletOffset2". That key
    // must be read afterwards, or this assignment would overwrite it.
    if (const auto offset = row.find("bulletOffset")) {
        stats.bulletOffset = stats.bulletOffset2 = offset->as<Offset>();
    }
    row.read("bulletOffset2", stats.bulletOffset2);
    row.read("bulletSpeed", stats.bulletSpeed);
    row.read("bulletTorque", stats.bulletTorque);
}

void readUnit(DataNode row, UnitKind id, UnitRecord& unit) {
    unit.name = row.at("name").as<std::string>();
    unit.id = id;
    unit.xScale = xScaleOf(sideOf(id));
    unit.otherIdTable = {opposite(sideOf(id))};
    // The stem is the first letter of the name and its number: "soldier12" gives "s12".
    // "monsterS4" and "monster4" both give "m4" and so share their shapes.
    unit.physics = shapesOf(unit.name.substr(0, 1) + std::to_string(unitNumber(unit.name)));

    readAttackStats(row, unit);
    readBody(row, unit);
    row.read("attackTimer", unit.attackTimer);
    row.read("createMonsterName", unit.createMonsterName);
    row.read("bulletEffectJson", unit.bulletEffectJson);
    row.read("bloodBarOffset", unit.bloodBarOffset);
    row.read("effectScale", unit.effectScale);
    row.read("jsonScale", unit.jsonScale);
    if (const auto audio = row.find("audio")) {
        unit.audio = readAudio(*audio);
    }
    if (const auto halo = row.find("halo")) {
        unit.halo = readHalo(*halo, sideOf(id));
    }
}

void readBuilding(DataNode row, BuildingRecord& building) {
    // Hit points are the one field that a building's row must have.
    building.hp = row.at("hp").as<double>();
    row.read("hpAP", building.hpAP);
    row.read("bloodBarOffset", building.bloodBarOffset);
    row.read("bulletJson", building.bulletJson);
}

ShooterRecord readShooter(DataNode row, Side side) {
    ShooterRecord shooter;
    // These replace the general defaults of close combat and 1.5 seconds, and the row may still
    // override them.
    shooter.attackType = AttackType::StraightShoot;
    shooter.attackCD = 1;
    // `turnTo` sets `bulletPhysics` too, so it runs before the row's own value is read below.
    turnTo(side, shooter);
    readAttackStats(row, shooter);
    row.read("bulletPhysics", shooter.bulletPhysics);
    return shooter;
}

// Changes facing, foes and the bullet's shape, and leaves the attack stats alone. A
// `bulletPhysics` set earlier is overwritten.
void turnTo(Side side, ShooterRecord& shooter) {
    shooter.xScale = xScaleOf(side);
    shooter.otherIdTable = {opposite(side)};
    shooter.bulletPhysics = side == Side::Player ? "arrow_s" : "arrow";
}

// Only the atlas is set here. `json` stays as it was, so the skeleton can be given before or
// after.
void setAtlas(Look& look, const std::string& path) {
    look.image = path + ".png";
    look.imageInfo = path;
}

// The order follows the fields of `Physics`: role, attack, dash and boom. The names are formed
// without checking that such shapes exist.
Physics shapesOf(const std::string& stem) {
    return {stem + "s", stem + "a", stem + "d", stem + "b"};
}

} // namespace torvane::catalog
