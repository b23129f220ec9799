/*
 * Loads the battles from a folder of data files and answers questions about them. Loading runs in
 * a fixed order, because battles refer to backgrounds, dialogues and shared spawn lists, and
 * records take their preview from the lineups that the battles leave behind. Records are stored
 * separately for normal and elite play. Battlefields and wave scripts are stored once, at normal
 * levels, and raised in the copy handed out for an elite battle.
 */
#include "catalog/LevelCatalog.h"

#include <algorithm>

#include "base/Strings.h"
#include "catalog/BattleReader.h"
#include "catalog/GameData.h"
#include "catalog/RecordReader.h"
#include "catalog/SceneryReader.h"

namespace torvane::catalog {
namespace {

constexpr std::string_view storySides[] = {"left", "right"};

// Gives a pointer into the map, or null. Key is a type of its own so that the maps ordered by
// std::less<> can be searched with a string_view, without building a string.
template <class Map, class Key>
const typename Map::mapped_type* findIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The key of an entry that may serve several levels: "300-1" or "300-1 300-4".
std::vector<MapId> mapIdsOf(const std::string& key, DataNode entry) {
    std::vector<MapId> maps;
    for (const std::string& word : split(key, ' ')) {
        const auto map = MapId::parse(word);
        if (!map) {
            entry.fail("is not named by map ids");
        }
        maps.push_back(*map);
    }
    return maps;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    std::error_code missing;
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
        if (file.path().extension() == ".json") {
            files.push_back(file.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the battle files load in the same
    // order everywhere.
    std::ranges::sort(files);
    return files;
}

// Works on whatever has waves: the script itself, its soldier table and its special events. It
// changes the chain in place, so callers pass a copy.
void raiseLevels(WaveChain& chain) {
    for (Wave& wave : chain.waves) {
        for (SpawnEntry& entry : wave.list) {
            entry.unit = raiseLevel(entry.unit, eliteWaveLevel);
        }
    }
}

/// A record that so far only tells what its battle fields.
LevelRecord recordOf(MapId map, const Lineup* lineup) {
    LevelRecord record{.map = map};
    // A map without a lineup gets no preload names and no preview from here.
    if (lineup) {
        record.preload = {.boss = lineup->names("boss"), .monster = lineup->names("monster")};
        record.newMonsters = lineup->preview();
    }
    return record;
}

/// Elite play fixes no team, and shows its enemies as strong as they will be.
LevelRecord eliteVersionOf(LevelRecord record) {
    record.soldierLimit.reset();
    for (PreviewUnit& unit : record.newMonsters) {
        unit.lv += eliteWaveLevel;
    }
    return record;
}

} // namespace

// The order of these reads matters: backgroundOf needs the background sets, and recordOf needs the
// lineups.
LevelCatalog::LevelCatalog(const std::filesystem::path& folder, const HeroCatalog& heroes) {
    readDataFile(folder / "backgrounds.json", [this](DataNode root) {
        for (const DataNode& land : root.items()) {
            for (BackgroundSet& set : readLand(land)) {
                backgrounds_.emplace(set.name, set);
            }
        }
    });
    readDataFile(folder / "stories.json", [this](DataNode root) { readStories(root); });
    // The reader is dropped at once: it is made for what its constructor adds to the shared spawn
    // lists and dialogues, which the battle files then use.
    readDataFile(folder / "shared.json", [this](DataNode root) { BattleReader(root, spawnLists_, dialogues_); });
    for (const std::filesystem::path& file : filesIn(folder / "battles")) {
        readDataFile(file, [&](DataNode root) { readBattles(root); });
    }
    readDataFile(folder / "records.json", [&](DataNode root) { readRecords(root, heroes); });
}

const LevelRecord* LevelCatalog::find(MapId map, bool isElite) const {
    return findIn(all(isElite), map);
}

std::optional<Battlefield> LevelCatalog::battlefield(MapId map, bool isElite) const {
    const Battlefield* written = findIn(battlefields_, map);
    if (!written) {
        return {};
    }
    // A copy, so that raising levels leaves the stored battlefield at its normal ones for the next
    // caller.
    Battlefield field = *written;
    if (isElite) {
        for (auto* placements : {&field.base, &field.tower, &field.role}) {
            for (Placement& placement : *placements) {
                placement.id = raiseLevel(placement.id, eliteUpLevel);
            }
        }
    }
    return field;
}

std::optional<WaveScript> LevelCatalog::waveScript(MapId map, bool isElite) const {
    const WaveScript* written = findIn(scripts_, map);
    if (!written) {
        return {};
    }
    WaveScript script = *written;
    if (isElite) {
        raiseLevels(script);
        raiseLevels(script.soldierTable);
        // Special events bring waves of their own, which need the same raise as the main chain.
        std::ranges::for_each(script.specialEvent, raiseLevels);
    }
    return script;
}

const Lineup* LevelCatalog::lineup(MapId map) const {
    return findIn(lineups_, map);
}

const SpawnList* LevelCatalog::spawnList(std::string_view key) const {
    return findIn(spawnLists_, key);
}

const Dialogue* LevelCatalog::story(MapId map) const {
    return findIn(dialogues_, map.text());
}

std::vector<DropPlace> LevelCatalog::findItems(std::string_view soulId) const {
    std::vector<DropPlace> places;
    // Normal before elite, which gives the result its promised order.
    for (const bool isElite : {false, true}) {
        for (const auto& [map, record] : all(isElite)) {
            for (const DropEntry& entry : record.drops.entries) {
                // Diamond entries are passed over whatever their name, and so are maps outside the
                // campaign.
                if (map.isCampaign() && entry.cate != DropCate::Diamond && entry.name == soulId) {
                    places.push_back({map, isElite});
                }
            }
        }
    }
    return places;
}

void LevelCatalog::readStories(const DataNode& root) {
    for (const auto& [name, row] : root.members()) {
        Dialogue dialogue{row.at("role1").as<std::string>(), row.at("role2").as<std::string>()};
        for (const DataNode& line : row.at("lines").items()) {
            const std::vector<DataNode> cells = line.items(4, 4);
            dialogue.lines.push_back({cells[0].asEnum<StorySide>(storySides), cells[1].as<std::string>(),
                                      cells[2].as<std::string>(), cells[3].as<std::string>()});
        }
        // A name that is already present keeps its first dialogue, as emplace doesn't overwrite.
        dialogues_.emplace(name, std::move(dialogue));
    }
}

void LevelCatalog::readBattles(const DataNode& root) {
    std::string castleDecoration;
    root.read("castleDecoration", castleDecoration);
    for (const auto& [key, entry] : root.at("battles").members()) {
        const BattleReader reader(entry, spawnLists_, dialogues_);
        Battlefield field = reader.battlefield();
        // The file's decoration goes onto each castle before the lineup is filled and the field is
        // copied to its maps, so both carry the same castle id.
        for (Placement& castle : field.base) {
            UnitId id = UnitId::parse(castle.id);
            id.decoration = castleDecoration;
            castle.id = id.text();
        }
        const std::optional<WaveScript> script = reader.script();

        Lineup lineup;
        std::ranges::for_each(reader.staged(), [&](const std::string& id) { lineup.add(id); });
        lineup.add(field);
        // A battle without a script adds an empty one, which brings no waves.
        lineup.add(script.value_or(WaveScript()));

        // An entry with the key "300-1 300-4" is stored under both maps, each with its own
        // background but the same script and lineup.
        for (const MapId map : mapIdsOf(key, entry)) {
            // Points into backgrounds_. A std::map keeps its elements in place when others are
            // added, so the pointer lasts as long as the catalogue; in a copied catalogue it would
            // still point into the old one.
            field.background = &backgroundOf(map, entry);
            // Catches a map named twice, be it within one file or across several.
            if (!battlefields_.emplace(map, field).second) {
                entry.fail("is defined twice");
            }
            if (script) {
                scripts_.emplace(map, *script);
            }
            lineups_.emplace(map, lineup);
        }
    }
}

/// A battle with layers of its own gets a set of its own, named after the map.
const BackgroundSet& LevelCatalog::backgroundOf(MapId map, const DataNode& entry) {
    const BackgroundSet* common = findIn(backgrounds_, backgroundNameOf(map));
    if (!common) {
        entry.fail("lacks its background set " + backgroundNameOf(map));
    }
    const auto scenery = entry.find("scenery");
    if (!scenery) {
        return *common;
    }
    // Starts from the common set, so the battle's scenery is read on top of it and the set shared
    // with other maps stays unchanged. Adding to the std::map leaves `common` valid.
    BackgroundSet& own = backgrounds_[map.text()] = *common;
    own.name = map.text();
    readLayers(*scenery, own);
    return own;
}

void LevelCatalog::readRecords(const DataNode& root, const HeroCatalog& heroes) {
    const RecordReader reader(root.at("dropPatterns"), heroes);
    for (const auto& [key, row] : root.at("levels").members()) {
        for (const MapId map : mapIdsOf(key, row)) {
            // Stored first and then filled through the reference. What the battle fields goes in
            // before the row is read.
            LevelRecord& record = normal_[map] = recordOf(map, lineup(map));
            reader.read(row, record);
            // The elite record starts from the finished normal one, and the row's changes are read
            // over that. A level without an "elite" part gets no elite record here.
            if (const auto changes = row.find("elite")) {
                reader.read(*changes, elite_[map] = eliteVersionOf(record));
            }
            // Where elite play moves to another map, the elite record is also filed under that
            // map's id, with its `map` set to match. This comes after the elite changes so that
            // the copy includes them.
            if (const auto replacement = changeMapOf(map); replacement && elite_.contains(map)) {
                LevelRecord& copy = elite_[*replacement] = elite_.at(map);
                copy.map = *replacement;
            }
        }
    }
}

} // namespace torvane::catalog
