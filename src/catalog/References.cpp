/*
 * Lists the texts, frames, skeletons and sounds that the catalogue's data names but that the
 * caller's test denies. Collector walks the catalogue in its constructor, where the add methods
 * expand records into the names derived from them and put these into one ordered set.
 * unresolvedReferences then runs the test once for each distinct entry. Since the set folds
 * duplicates, the add methods may name a thing as often as they like.
 */
#include "catalog/References.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "catalog/Catalog.h"
#include "protocol/Progress.h"

namespace torvane::catalog {
namespace {

using enum Reference::Kind;

// These become the atlas part of a reference. The same frame name in two atlases makes two
// references, each tested by itself.
constexpr const char* itemIcons = "spine/itemIcons";
constexpr const char* avatars = "Avatar/SoldiersAvatar";
constexpr const char* portraits = "Scenes/UI_images/StoryUI";

/// Sound names that records carry although nothing plays for them.
constexpr std::array<std::string_view, 3> silences{"qwq_attack", "elf_die", "zbq_attack"};

/// Gathers what the catalogue names.
class Collector {
public:
    // The set is complete once the constructor ends. The order of these calls does not matter, as
    // the set sorts its entries.
    explicit Collector(const Catalog& catalog) : catalog_(catalog) {
        addSoldiers();
        addHeroes();
        addEnemies();
        addBuildings();
        addItems();
        addLevels();
        addScenery();
    }

    const std::set<Reference>& references() const { return references_; }

private:
    // Empty names are dropped here, so callers pass optional fields without a check. An empty
    // atlas is kept and means that none is given.
    void add(Reference::Kind kind, const std::string& name, const std::string& atlas = {}) {
        if (!name.empty()) {
            references_.insert({kind, name, atlas});
        }
    }

    // A described thing needs two texts: for "hero2_soul" these are "hero2_soul" and
    // "hero2_soulDescribe".
    void addDescribed(const std::string& key) {
        add(Text, key);
        add(Text, key + "Describe");
    }

    void addLoot(const std::string& id) {
        addDescribed(id);
        add(Frame, id, itemIcons);
    }

    void addLook(const Look& look) { add(Skeleton, look.json, look.imageInfo); }

    void addUnit(const UnitRecord& unit);
    void addShooter(const ShooterRecord& shooter, const BuildingRecord& building);
    void addTower(const TowerRecord& tower);
    void addChain(const WaveChain& chain);
    void addSoldiers();
    void addHeroes();
    void addEnemies();
    void addBuildings();
    void addItems();
    void addLevels();
    void addScenery();

    const Catalog& catalog_;
    std::set<Reference> references_;
};

void Collector::addUnit(const UnitRecord& unit) {
    addLook(unit);
    // The one field can name either a skeleton file or a frame, and only the ending tells which.
    // An empty one passes as a frame and is then dropped by add.
    add(unit.bulletImage.ends_with(".json") ? Skeleton : Frame, unit.bulletImage, unit.imageInfo);
    add(Skeleton, unit.bulletJson, unit.imageInfo);
    add(Skeleton, unit.bulletEffectJson, unit.imageInfo);
    if (unit.halo) {
        addLook(*unit.halo);
    }
    const Audio& audio = unit.audio;
    for (const std::string& sound : {audio.attack, audio.attack2, audio.attackEvent, audio.attack2Event, audio.die,
                                     audio.skill1, audio.skill2, audio.skill3, audio.skill2Event}) {
        // The whole name must match to be excused, so other sounds of the same unit are still
        // collected.
        if (std::ranges::find(silences, sound) == silences.end()) {
            add(Sound, sound);
        }
    }
}

void Collector::addShooter(const ShooterRecord& shooter, const BuildingRecord& building) {
    addLook(shooter);
    // A shooter without a bullet of its own uses the building's, but the atlas is the shooter's in
    // both cases.
    add(Skeleton, shooter.bulletJson.empty() ? building.bulletJson : shooter.bulletJson, shooter.imageInfo);
}

void Collector::addTower(const TowerRecord& tower) {
    addShooter(tower.parts.shooter1, tower);
    for (const std::string& file : tower.skeletonFiles()) {
        // Every skeleton file of the tower is paired with the atlas of its top part.
        add(Skeleton, file, tower.parts.top.imageInfo);
    }
}

// Serves both the regular waves and those of the special events; entries without a bubble add
// nothing.
void Collector::addChain(const WaveChain& chain) {
    for (const Wave& wave : chain.waves) {
        for (const SpawnEntry& entry : wave.list) {
            add(Text, entry.bubble);
        }
    }
}

void Collector::addSoldiers() {
    for (const SoldierRecord& soldier : catalog_.soldierList.all()) {
        addDescribed(soldier.name);
        addLoot(soulIdOf(soldier.name));
        add(Frame, std::string(nameOf(soldier.solderAttackType)), avatars);
        // The skeleton changes with the soul level, so each level from 0 to the highest is worked
        // out, at unit level 1 and with an empty progress. Levels that share a stage, such as 1
        // and 2, give the same names and fold in the set.
        for (int soulLevel = 0; soulLevel <= maxSoldierSoulLevel; ++soulLevel) {
            // The result can be dereferenced because the name comes from the same list that is
            // searched.
            addUnit(*catalog_.soldierList.getSoldierInfo({}, soldier.name, 1, soulLevel));
            add(Frame, fmt::format("{}_{}", soldier.name, soldierStage(soulLevel)), avatars);
        }
    }
    for (const AbilityName& ability : catalog_.soldierList.soldierSpecialName()) {
        add(Text, ability.id + "_name");
        add(Text, ability.id + "_describe");
        add(Frame, ability.id, avatars);
    }
}

void Collector::addHeroes() {
    for (int type = 1; type <= heroCount; ++type) {
        const std::string name = heroName(type);
        const HeroRecord* hero = catalog_.heroList.find(name);
        // Types run from 1 to heroCount, and a number without a record is passed over.
        if (!hero) {
            continue;
        }
        addUnit(*hero);
        add(Text, name);
        add(Frame, name, avatars);
        addLoot(soulIdOf(name));
        // Skills are numbered from 1 in the text keys, so the first gives the hero's name followed
        // by "skill1", with its "Describe" twin.
        for (size_t skill = 1; skill <= hero->skillLevel.size(); ++skill) {
            addDescribed(fmt::format("{}skill{}", name, skill));
        }
    }
}

void Collector::addEnemies() {
    for (const auto* enemies : {&catalog_.monsterList.all(), &catalog_.bossList.all()}) {
        for (const UnitRecord& enemy : *enemies) {
            // Texts and avatar go by the base name, while skeletons and sounds come from the
            // enemy's own record.
            const std::string shownAs = baseMonsterName(enemy.name);
            addUnit(enemy);
            add(Text, shownAs);
            add(Text, shownAs + "name");
            add(Frame, shownAs, avatars);
        }
    }
}

void Collector::addBuildings() {
    for (const char* id : {"base", "baseEnemy", "baseEnemyPVP", "ship"}) {
        // Dereferenced without a check, so each of these four ids must be present in the base
        // list.
        const CastleRecord castle = *catalog_.baseList.getBaseInfo(id);
        for (const std::string& file : castle.skeletonFiles()) {
            // A castle without parts has no wall to take an atlas from, so its skeletons are
            // listed without one.
            add(Skeleton, file, castle.parts ? castle.parts->wall.imageInfo : "");
        }
    }
    for (int level = 1; level <= maxCastleLevel; ++level) {
        addTower(catalog_.towerList.getTowerInfo(level));
        for (const std::string& kind : catalog_.towerList.enemyKinds()) {
            // The id is put together from kind and level, and the result is dereferenced at once.
            // Each enemy kind must therefore exist at every level up to maxCastleLevel.
            addTower(*catalog_.towerList.getEnemyTowerInfo(UnitId{kind, level}.text()));
        }
    }
}

void Collector::addItems() {
    for (const ItemEntry& item : catalog_.itemList.all()) {
        add(Text, item.name);
        add(Text, item.describe);
        addLoot(item.icon);
        // The icon is collected both as the item's own and in its soul form.
        addLoot(soulIdOf(item.icon));
    }
}

void Collector::addLevels() {
    // missionText is run only for the keys it asks for: this callback records each key and hands
    // it back in place of a translation, and the finished text is thrown away.
    const auto note = [this](const std::string& key) {
        add(Text, key);
        return key;
    };
    for (const bool isElite : {false, true}) {
        for (const auto& [map, record] : catalog_.levels.all(isElite)) {
            for (const Mission& mission : record.mission) {
                missionText(mission, note);
            }
            // A level without a wave script is treated as one with an empty script, which adds
            // nothing.
            const WaveScript script = catalog_.levels.waveScript(map).value_or(WaveScript());
            addChain(script.soldierTable);
            for (const WaveTrigger& trigger : script.specialEvent) {
                addChain(trigger);
            }
        }
    }
    for (const auto& [name, dialogue] : catalog_.levels.dialogues()) {
        add(Frame, dialogue.role1, portraits);
        add(Frame, dialogue.role2, portraits);
        for (const StoryLine& line : dialogue.lines) {
            add(Frame, line.portrait, portraits);
            // The mark for an unknown speaker is no text key, so it is turned into an empty name,
            // which add drops.
            add(Text, line.speaker == unknownSpeaker ? "" : line.speaker);
            add(Text, line.text);
        }
    }
}

void Collector::addScenery() {
    for (const auto& [name, set] : catalog_.levels.backgroundSets()) {
        for (const SceneryLayer& layer : set.layers) {
            for (const SceneryEntry& entry : layer.entries) {
                // An entry that SceneryReader builds has either a frame or a skeleton; the field
                // left empty adds nothing.
                add(Frame, entry.frame, set.imageInfo);
                add(Skeleton, entry.json, set.imageInfo);
            }
        }
    }
}

} // namespace

std::vector<std::string> unresolvedReferences(const Catalog& catalog,
                                              const std::function<bool(const Reference&)>& exists) {
    // Indexed by the value of Reference::Kind, so the order must follow that enum.
    constexpr std::array kindNames{"text", "frame", "skeleton", "sound"};
    const Collector collector(catalog);
    std::vector<std::string> faults;
    // The set sorts by kind, then name, then atlas, so the same catalogue gives its lines in the
    // same order each time.
    for (const Reference& reference : collector.references()) {
        if (!exists(reference)) {
            faults.push_back(fmt::format("The catalogue names the missing {} \"{}\"{}{}",
                                         kindNames[static_cast<int>(reference.kind)], reference.name,
                                         reference.atlas.empty() ? "" : " of ", reference.atlas));
        }
    }
    return faults;
}

} // namespace torvane::catalog
