/*
 * Turns rows of level data into LevelRecord fields, changing only what a row mentions, so that
 * several rows can be laid over one record. The constructor stores the drop patterns by name.
 * After that, read passes a row through team, missions, enemies, drops and hero, and readDrops
 * fills a copy of a stored pattern with names. The hero catalogue is held by reference and must
 * outlive the reader.
 */
#include "catalog/RecordReader.h"

#include <algorithm>

#include "catalog/UnitId.h"

namespace torvane::catalog {
namespace {

constexpr std::string_view gameModes[] = {
    "normolMode",         "trialMode", "destroyTowerMode", "heroMode",       "soldierLimitMode", "defendMode",
    "bossChanllengeMode", "PVP",       "PVP_Arena",        "PVP_Expedition", "PVP_Mine"};
constexpr std::string_view dropCates[] = {"soul", "diamond", "sweep", "equipment"};

/// Teams are written as numbers: [8, 2, 7].
std::vector<std::string> readNames(DataNode numbers, std::string (*nameOf)(int)) {
    std::vector<std::string> names;
    // Order and duplicates are kept, and an empty list gives an empty team.
    std::ranges::transform(numbers.as<std::vector<int>>(), std::back_inserter(names), nameOf);
    return names;
}

// A list that is present replaces the earlier one whole, even when it is empty; an absent key
// leaves it as it was.
void readTeam(DataNode row, LevelRecord& record) {
    if (const auto soldiers = row.find("soldierConfig")) {
        record.soldierConfig = readNames(*soldiers, soldierName);
    }
    if (const auto heroes = row.find("heroLimit")) {
        record.heroLimit = readNames(*heroes, heroName);
    }
    if (const auto soldiers = row.find("soldierLimit")) {
        record.soldierLimit = readNames(*soldiers, soldierName);
    }
}

// The missions come before the bonuses, because the bonuses are matched by position to whichever
// list is then in force. A row with bonuses alone therefore reprices the missions that the record
// already had.
void readMissions(DataNode row, std::vector<Mission>& missions) {
    if (const auto rows = row.find("mission")) {
        // Leaves the list empty, so that its size in the loop is the position of the mission being
        // read.
        const std::vector<Mission> before = std::exchange(missions, {});
        for (const DataNode& entry : rows->items()) {
            Mission mission = readMission(entry);
            mission.isMainMission = missions.empty();
            // Bonuses carry over by position: after bonuses 10 and 20, three new missions start
            // with 10, 20 and 0.
            mission.bonus = missions.size() < before.size() ? before[missions.size()].bonus : 0;
            missions.push_back(mission);
        }
    }
    if (const auto bonus = row.find("bonus")) {
        const std::vector<DataNode> values = bonus->items(missions.size(), missions.size());
        for (size_t index = 0; index < missions.size(); ++index) {
            missions[index].bonus = values[index].as<int>();
        }
    }
}

void readEnemies(DataNode row, LevelRecord& record) {
    if (const auto preload = row.find("preload")) {
        preload->read("hero", record.preload.hero);
        preload->read("soldier", record.preload.soldier);
        preload->read("boss", record.preload.boss);
        preload->read("monster", record.preload.monster);
    }
    if (const auto preview = row.find("newMonsters")) {
        record.newMonsters.clear();
        for (const DataNode& id : preview->items(0, maxPreviewUnits)) {
            const UnitId unit = UnitId::parse(id.as<std::string>());
            // An id without a level counts as level 1.
            record.newMonsters.push_back({unit.name, unit.level.value_or(1)});
        }
    }
}

} // namespace

// The first mission of the kind, or null. The pointer leads into the record's own list and lasts
// only until that list changes.
const Mission* LevelRecord::findMission(MissionKind kind) const {
    const auto found = std::ranges::find(mission, kind, &Mission::kind);
    return found == mission.end() ? nullptr : &*found;
}

RecordReader::RecordReader(DataNode dropPatterns, const HeroCatalog& heroes) : heroes_(heroes) {
    for (const auto& [name, row] : dropPatterns.members()) {
        DropTable& table = patterns_[name];
        row.read("maxNum", table.maxNum);
        for (const DataNode& node : row.at("entries").items()) {
            DropEntry& entry = table.entries.emplace_back(DropEntry{.pro = node.at("pro").as<int>()});
            node.read("cate", entry.cate, dropCates);
            node.read("isSPItem", entry.isSPItem);
        }
    }
}

void RecordReader::read(DataNode row, LevelRecord& record) const {
    row.read("mode", record.mode, gameModes);
    row.read("Str", record.str);
    readTeam(row, record);
    readMissions(row, record.mission);
    readEnemies(row, record);
    if (const auto drops = row.find("drops")) {
        // The assignment below replaces the whole table, so the earlier roll range is saved and
        // put back if the pattern sets none of its own.
        const Range rollsBefore = record.drops.maxNum;
        record.drops = readDrops(*drops);
        if (record.drops.maxNum == Range()) {
            record.drops.maxNum = rollsBefore;
        }
    }
    // Read last, so the row's own range wins over the pattern's, and the pattern's over the
    // earlier one.
    row.read("maxNum", record.drops.maxNum);
    if (const auto hero = row.find("hero")) {
        record.hero = heroes_.getPresetHeroInfo(readHeroPreset(*hero));
        if (!record.hero) {
            hero->fail("names no hero");
        }
    }
}

/// The name of a pattern, then whose gems or which piece each of its entries but the diamonds gives.
DropTable RecordReader::readDrops(DataNode node) const {
    const auto names = node.as<std::vector<std::string>>();
    if (names.empty() || !patterns_.contains(names.front())) {
        node.fail("must begin with the name of a drop pattern");
    }
    // A copy, since the stored pattern must stay unnamed for the next row that uses it.
    DropTable table = patterns_.at(names.front());
    const auto isNamed = [](const DropEntry& entry) { return entry.cate != DropCate::Diamond; };
    // One name is the pattern's own. A pattern of soul, diamond and equipment thus needs three
    // names in all, and the match keeps the iterator below within the list.
    if (std::ranges::count_if(table.entries, isNamed) != std::ssize(names) - 1) {
        node.fail("does not fit its drop pattern");
    }
    auto name = names.begin();
    for (DropEntry& entry : table.entries) {
        if (isNamed(entry)) {
            // Stepping before use skips the pattern's name on the first turn.
            ++name;
            entry.name = entry.cate == DropCate::Soul ? soulIdOf(*name) : *name;
        }
    }
    return table;
}

} // namespace torvane::catalog
