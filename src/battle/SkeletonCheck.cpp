/*
 * Walks through the catalog and the skeletons that the battle's code names itself, and asks each
 * for the animations, events, slots, frames and timings that play relies on. checkSkeletons makes
 * one SkeletonCheck, whose run goes from the baked files and props to units, heroes, castles and
 * towers. Each step opens a SkeletonInspection, which loads a skeleton with its atlas and writes
 * what is missing into the shared faults_ set. A recorded fault stops nothing, so one run gathers
 * them all, and a skeleton met in several steps reports the same fault once.
 */
#include "battle/SkeletonCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

#include "base/Json.h"
#include "base/Strings.h"
#include "battle/Outfits.h"
#include "battle/SkeletonInspection.h"
#include "battle/units/AI.h"
#include "catalog/Catalog.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace torvane::battle {

namespace {

using catalog::AIType;
using catalog::AttackType;

constexpr double endless = SkeletonInspection::endless;
constexpr int heroCount = 4;
constexpr int soldierStages = 4;
constexpr int highestTowerLevel = 100;
/// Hero 1 strikes this much faster in his rage.
constexpr double heroRageFactor = 1.5;
/// A bomber that stood up before its blast ended would explode again.
constexpr double blastSeconds = 0.77;
/// At 800 points a second, a dash must cover the 400 to 500 points from which it starts.
constexpr double shortestDash = 0.5;
// 500 points at 800 a second take 0.625 s, so this leaves a little slack above the longest dash.
constexpr double longestDash = 0.7;
// The shortest length allowed for hero 1's flying blade; a longer animation does no harm, so it
// has no upper limit.
constexpr double bladeWaveSeconds = 0.45;
/// A wounded boss 1 starts its next attack this soon, which cuts its skill short.
constexpr double bossRearmSeconds = 0.9;

/// Skeletons that the battle's code names itself, below spine/. A "!" marks an animation that needs an event.
struct Prop {
    std::string_view file;
    std::string_view atlas;
    std::string_view animations;
};

// Paths lack the "spine/" that checkProps puts in front. Several props draw from the atlas of
// their owner, so file and atlas are given apart.
constexpr Prop props[] = {
    {"hero1/hero1_bullet", "hero1/hero1", "hero_bullet hitfx"},
    {"hero2/bullet", "hero2/hero2", "skill1 skill2_start skill2_loop skill2_end skill2hit_loop"},
    {"hero3/hero_bullet", "hero3/hero3", "skill1_d skill1_w skill2_start skill2_end skill3_end"},
    {"hero4/bullet", "hero4/hero4", "attack skill1! skill1b! skill1c! skill2_end skill3_loop skill3_end skill3_d"},
    {"monsters/monster30_bullet", "monsters/monster30", "attack attack_end attack_hit"},
    {"bosses/boss1_bullet", "bosses/boss1",
     "attack attack2 attack_end attack2_end skill_5 skill_loop skill_end skill_hit"},
    {"bosses/boss3", "bosses/boss3", "skill!"},
    {"bosses/boss3_skill", "bosses/boss3", "skill! skillhit"},
    {"towers/barrier", "towers/barrier", "stand1 stand2 stand3 die1 die2 die3 beated"},
    {"towers/barrierEnemy", "towers/barrierEnemy", "stand1 stand2 stand3 die1 die2 die3 beated"},
    {"towers/barrierRival", "towers/barrierRival", "stand1 stand2 stand3 die1 die2 die3 beated"},
    {"ship/a_chuan_1", "ship/ship", "stand beated"},
    {"ship/a_chuan_2", "ship/ship", "stand attack beated"},
    {"ship/chuan_bullet", "ship/ship", "attack attack_end"},
    {"effects/fx_hit", "effects/commonEffects", "fx_hit1"},
    {"effects/fx_slow", "effects/commonEffects", "fx_slow"},
    {"effects/fx_coin", "effects/commonEffects", "fx_coin_1 fx_coin_2"},
    {"effects/fx_guanghuan", "effects/commonEffects", "guanghuan"},
    {"effects/executeBtn", "effects/executeBtn", "loop_en loop_cn"},
    {"effects/fx_tz_die", "towers/towerEnemy", "fx_tz_die"},
};

/// A unit cannot act until its attack ends, so that must fit its shortest interval. A long sweep lasts as its hit does.
double longestAttack(const catalog::UnitRecord& unit) {
    // attackCD is in seconds and attackTimer in milliseconds. With a cooldown of 2 and a timer of
    // 2500, the limit is the larger of 2 and 2.5, so 2.5 s. A RageAI unit is held to its interval
    // when raging.
    const double interval = unit.attackCD * (unit.aiType == AIType::RageAI ? ai::rageCooldownFactor : 1);
    return std::max(interval, unit.attackTimer / 1000.0);
}

// The catalog and the outfits are loaded once, at construction. Each inspection writes through a
// reference into faults_, so none may outlive this object.
class SkeletonCheck {
public:
    explicit SkeletonCheck(Resources& resources)
        : resources_(resources), catalog_(resources.path("")), outfits_(resources.path("battle/outfits.json")) {}

    // The order of the steps does not matter to the result, because the faults go into a sorted
    // set.
    SkeletonFaults run() {
        checkBakedFiles();
        checkProps();
        for (const catalog::SoldierRecord& soldier : catalog_.soldierList.all()) {
            for (int stage = 1; stage <= soldierStages; ++stage) {
                // A soldier has one skeleton per stage, such as "_lv3" for the third, and all
                // stages must satisfy the same record.
                checkUnit(soldier, fmt::format("spine/soldiers/{}_lv{}", soldier.name, stage));
            }
        }
        for (const auto* enemies : {&catalog_.monsterList.all(), &catalog_.bossList.all()}) {
            for (const catalog::UnitRecord& enemy : *enemies) {
                checkUnit(enemy, enemy.json);
            }
        }
        for (int number = 1; number <= heroCount; ++number) {
            checkHero(*catalog_.heroList.find(fmt::format("hero{}", number)));
        }
        checkCastle("base");
        checkCastle("baseEnemy");
        checkTowers();
        return faults_;
    }

private:
    // Making the inspection is already a check: its constructor tests the frames of all
    // attachments. Both paths are relative to the resource root.
    SkeletonInspection inspect(std::string_view file, std::string_view atlas) {
        return {resources_, faults_, file, atlas};
    }
    SkeletonInspection inspect(const catalog::Look& look) { return inspect(look.json, look.imageInfo); }

    void checkBakedFiles() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources_.path("spine"))) {
            if (entry.path().extension() == ".json") {
                // Each file names its own atlas. The inspection is dropped at once, since its
                // constructor does all the work here. The path is made relative, as in
                // "spine/hero1/hero1.json", and the inspection cuts the extension, so a fault
                // found here reads the same as one found by a later step.
                inspect(entry.path().lexically_relative(resources_.path("")).string(),
                        readJsonFile(entry.path()).value("atlas", ""));
            }
        }
    }

    void checkProps() {
        for (const auto& [file, atlas, animations] : props) {
            inspect(fmt::format("spine/{}", file), fmt::format("spine/{}", atlas)).needAnimations(animations);
        }
        SkeletonInspection prince = inspect("spine/hero1/hero1", "spine/hero1/hero1");
        prince.needAnimations("skill3_loop skill3_end");
        // Only the last event has to carry the text "end"; those before it are free.
        prince.needLastEvents("attack_ko", {"end"});
        inspect("spine/hero1/hero1_bullet", "spine/hero1/hero1").needLength("hero_bullet", bladeWaveSeconds, endless);
        inspect("spine/hero2/hero2", "spine/hero2/hero2").needFrame("fx1_2");
        inspect("spine/hero3/hero_bullet", "spine/hero3/hero3").needPieces(heroWeapons());
        // The skill has to strike within 0.9 s, or the boss's next attack could cut it off before
        // the blow lands.
        inspect("spine/bosses/boss1", "spine/bosses/boss1").needBlow("skill", bossRearmSeconds);
        inspect("spine/ship/a_chuan_1", "spine/ship/ship").needBlow("attack");
        SkeletonInspection stern = inspect("spine/ship/a_chuan_2", "spine/ship/ship");
        // The last two events must be "attackStart" with the texts "2" and then "3". Unlike the
        // other ship part above, this one may strike more than once, so needBlow would not fit.
        stern.needLastEvents("attack", {"2", "3"}, "attackStart");
        stern.needFrame("fx_bullet");
    }

    void checkUnit(const catalog::UnitRecord& unit, std::string_view file) {
        SkeletonInspection body = inspect(file, unit.imageInfo);
        body.needAnimations("stand run beated beated2 stun win die");
        // A unit without an outfit of its name gets an empty span here, and so asks for nothing.
        body.needPieces(outfits_.pieces(unit.name));
        for (const char* attack : {"attack", "attack2"}) {
            const bool explodes = unit.attackType == AttackType::Boom;
            // A bomber must stay down for 0.77 s after its blow, so a blast animation of 2 s may
            // strike at 1.23 s at the latest. Other units need no such tail.
            body.needBlow(attack, endless, explodes ? blastSeconds : 0);
            // A bomber has no upper limit on its length. For the rest, both attacks must end
            // before the next one can be due.
            body.needLength(attack, 0, explodes ? endless : longestAttack(unit));
        }
        if (unit.roleType == catalog::RoleType::Sneak) {
            body.needAnimations("run_sneak");
        }
        if (unit.attackType == AttackType::Defender) {
            body.needAnimations("fx_attack");
        }
        if (unit.aiType == AIType::DashAI || unit.aiType == AIType::DashMove2 || unit.name == "boss2") {
            body.needLength("dush", shortestDash, longestDash);
        }
        // A bulletImage that ends in ".json" is no frame of the atlas, so it is not looked up
        // there.
        if (!unit.bulletImage.empty() && !unit.bulletImage.ends_with(".json")) {
            body.needFrame(unit.bulletImage);
        }
        if (!unit.bulletJson.empty()) {
            // A straight shot needs only its flight animations; other bullets also need one for
            // the end of each attack.
            const bool isPlain = unit.attackType == AttackType::StraightShoot;
            inspect(unit.bulletJson, unit.imageInfo)
                .needAnimations(isPlain ? "attack attack2" : "attack attack2 attack_end attack2_end");
        }
        if (!unit.bulletEffectJson.empty()) {
            inspect(unit.bulletEffectJson, unit.imageInfo).needAnimations("fx_bomb");
        }
    }

    // Six pieces, all for the one slot "hero_weapon_a", with the attachments "hero_weapon_a" to
    // "hero_weapon_f". The slot keeps its name whichever weapon it holds.
    static std::vector<Outfits::Piece> heroWeapons() {
        std::vector<Outfits::Piece> weapons;
        for (const char letter : std::string_view("abcdef")) {
            weapons.push_back({"hero_weapon_a", fmt::format("hero_weapon_{}", letter)});
        }
        return weapons;
    }

    // Runs the checks of a common unit first, then asks for what heroes have beyond that. The
    // second inspection opens the same skeleton, and repeated faults merge in the set.
    void checkHero(const catalog::HeroRecord& hero) {
        checkUnit(hero, hero.json);
        SkeletonInspection body = inspect(hero);
        const bool isPrince = hero.name == "hero1";
        for (const char* attack : {"attack", "attack2", "attack3"}) {
            body.needBlow(attack);
            // Hero 1 must finish within his interval when raging: a cooldown of 1.5 s leaves 1.5 /
            // 1.5 = 1 s for an attack.
            body.needLength(attack, 0, hero.attackCD / (isPrince ? heroRageFactor : 1));
        }
        body.needAnimations("skill3 attack_ko!");
        // Hero 1's skill3 and attack_ko are left out, as they need no single blow. The "!" above
        // still asks for at least one event in his attack_ko.
        for (const std::string& name : split(isPrince ? "skill1 skill2" : "skill1 skill2 skill3 attack_ko", ' ')) {
            body.needBlow(name);
        }
        // Every event of an execution strikes the boss.
        if (!isPrince) {
            // With needBlow above, this means that the one event is the attackStart itself.
            body.needEventCount("attack_ko", 1);
        }
        body.needPieces(heroWeapons());
        for (const Outfits::Piece& weapon : heroWeapons()) {
            // The outfit's name ends in the last letter of the weapon, so "hero_weapon_c" on hero2
            // looks up "hero2.c".
            body.needPieces(outfits_.pieces(hero.name + '.' + weapon.attachment.back()));
        }
    }

    // Hands back the inspection so that the caller can ask the same skeleton for more, such as
    // attack2 or an outfit.
    SkeletonInspection checkShooter(const catalog::ShooterRecord& shooter, const catalog::BuildingRecord& building) {
        SkeletonInspection body = inspect(shooter);
        body.needAnimations("stand fx_die");
        body.needBlow("attack");
        body.needLength("attack", 0, shooter.attackCD);
        // A shooter without a bullet of its own fires the building's. The two kinds name their
        // animations differently, and both are drawn from the shooter's atlas.
        if (!shooter.bulletJson.empty()) {
            inspect(shooter.bulletJson, shooter.imageInfo).needAnimations("bullet hitfx");
        } else {
            inspect(building.bulletJson, shooter.imageInfo).needAnimations("attack");
        }
        return body;
    }

    // The castle must be in the catalog with its parts filled in, since value() throws on an empty
    // optional.
    void checkCastle(const std::string& name) {
        const catalog::CastleRecord castle = catalog_.baseList.getBaseInfo(name).value();
        const catalog::CastleParts& parts = castle.parts.value();
        const auto needOutfits = [&](SkeletonInspection&& body, std::string_view part) {
            // Names are put together from castle and part, such as "baseEnemy.Snow.wall". A name
            // that is not in the outfits file asks for no pieces and makes no fault.
            body.needPieces(outfits_.pieces(fmt::format("{}.Snow.{}", name, part)));
            if (name == "base") {
                body.needPieces(outfits_.pieces(fmt::format("rival.{}", part)));
            }
        };
        // The keys are the part names used in the outfits file, so a change here must be made
        // there too.
        const std::map<std::string_view, catalog::Look> masonry = {
            {"innerCity", parts.innerCity}, {"wall", parts.wall}, {"gate1", parts.gate1}, {"gate2", parts.gate2}};
        for (const auto& [part, look] : masonry) {
            SkeletonInspection body = inspect(look);
            body.needAnimations("fx_die");
            needOutfits(std::move(body), part);
        }
        // Both shooters share the outfit part "tower".
        needOutfits(checkShooter(parts.tower1, castle), "tower");
        needOutfits(checkShooter(parts.tower2, castle), "tower");
    }

    // Goes through 100 levels with one common tower and five enemy kinds each, 600 towers in all.
    // Levels that share a skeleton add no repeated faults. Only the common towers are asked for
    // the rival's colours.
    void checkTowers() {
        for (int level = 1; level <= highestTowerLevel; ++level) {
            checkTower(catalog_.towerList.getTowerInfo(level));
            checkRivalColours(catalog_.towerList.getTowerInfo(level).parts);
            for (const char* kind : {"normal", "slow", "beat", "stun", "pierce"}) {
                const std::string id = fmt::format("towerEnemy_{}_level{}", kind, level);
                checkTower(catalog_.towerList.getEnemyTowerInfo(id).value());
            }
        }
    }

    void checkRivalColours(const catalog::TowerParts& parts) {
        inspect(parts.bottom).needPieces(outfits_.pieces("rival.bottom"));
        inspect(parts.top).needPieces(outfits_.pieces("rival.top"));
        inspect(parts.shooter1).needPieces(outfits_.pieces("rival.storey"));
        // Without a second shooter the first is asked again, which adds no new fault.
        inspect(parts.shooter2.value_or(parts.shooter1)).needPieces(outfits_.pieces("rival.storey"));
    }

    void checkTower(const catalog::TowerRecord& tower) {
        SkeletonInspection bottom = inspect(tower.parts.bottom);
        bottom.needAnimations("fx_red fx_die");
        bottom.needFrame("break");
        inspect(tower.parts.top).needAnimations("fx_die");
        // checkShooter asks for the blow of "attack" only; a tower's shooters need a second attack
        // as well, which those of a castle do not.
        checkShooter(tower.parts.shooter1, tower).needBlow("attack2");
        if (tower.parts.shooter2) {
            checkShooter(*tower.parts.shooter2, tower).needBlow("attack2");
        }
    }

    Resources& resources_;
    const catalog::Catalog catalog_;
    const Outfits outfits_;
    SkeletonFaults faults_;
};

} // namespace

// The set makes the list sorted and free of duplicates. An empty list means that no fault was
// found.
std::vector<std::string> checkSkeletons(Engine& engine) {
    const SkeletonFaults faults = SkeletonCheck(engine.resources()).run();
    return {faults.begin(), faults.end()};
}

} // namespace torvane::battle
