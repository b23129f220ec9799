/*
 * Turns one battle's data entry into its battlefield, its wave script and the list of its staged
 * enemies. The constructor settles the levels and the default pace and puts the entry's named
 * spawn lists into the caller's map, so it has to run before a wave that names one of them is
 * read. Placements and waves share one unit notation, which passes through readUnits, readGroup
 * and levelled. Pace is handed down from the battle to a chain of waves and on to the single wave.
 * Bad data ends in DataNode::fail, which throws, so no half-read result gets out.
 */
#include "catalog/BattleReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"
#include "catalog/UnitId.h"

namespace torvane::catalog {
namespace {

/// The spawn distance between units that come one after another.
constexpr int marchingGap = 100;

/// The enemy castle stands this far beyond the field's end.
constexpr int castleSetback = 2;
/// Where no enemy castle stops the player's army, it waits this far short of the field's end, so that it fights in
/// view. All of that ground lies within the reach of its sallies.
constexpr int openEndMargin = 450;

// script() uses a TriggerKind's number as an index here, so these names must stay in the order of
// the enum.
constexpr std::string_view triggerKinds[] = {"gameTime", "monsterKill", "towerDestroy", "towerHp",
                                             "baseHp",   "baseDestroy", "bossHp",       "bossKill"};

bool isEnemyBuilding(std::string_view name) {
    return name == "baseEnemy" || name == "barrierEnemy" || name.starts_with("towerEnemy_");
}

bool takesLevel(std::string_view name) {
    return isEnemyBuilding(name) || name.starts_with("monster") || name.starts_with("boss") ||
           name.starts_with("soldier");
}

// `text` is passed along only so that a failure can tell where in the file the digits stand.
int numberIn(DataNode text, std::string_view digits) {
    const auto number = parseInt(digits);
    if (!number) {
        text.fail(fmt::format("\"{}\" is not a number", digits));
    }
    return *number;
}

// Writes over a pace that the caller has already filled in. The speed is checked after that, so an
// inherited speed has to be above 0 as well.
void readPace(DataNode row, Wave& wave) {
    row.read("speed", wave.speed);
    row.read("A", wave.a);
    row.read("B", wave.b);
    row.read("interval", wave.interval);
    if (wave.speed <= 0) {
        row.fail("needs a speed above 0");
    }
}

void readParam(DataNode row, WaveTrigger& trigger) {
    switch (trigger.kind) {
    case TriggerKind::GameTime:
        trigger.seconds = row.at("param").as<int>();
        break;
    case TriggerKind::MonsterKill:
    case TriggerKind::TowerDestroy:
    case TriggerKind::BossKill:
        trigger.count = row.at("param").as<int>();
        break;
    case TriggerKind::TowerHp:
    case TriggerKind::BossHp: {
        // Exactly two values, in this order: the number, then the share.
        const std::vector<DataNode> pair = row.at("param").items(2, 2);
        trigger.number = pair[0].as<int>();
        trigger.share = pair[1].as<double>();
        break;
    }
    case TriggerKind::BaseHp:
        trigger.share = row.at("param").as<double>();
        break;
    // Reads no `param`. One that is written here stays unmarked, and readDataFile refuses it as an
    // unknown field.
    case TriggerKind::BaseDestroy:
        break;
    }
}

} // namespace

// Keeps references to both maps, so they must outlive the reader. `lists_` is the very map that is
// filled here, which lets a wave name a list from this entry or from one read earlier into the
// same map.
BattleReader::BattleReader(DataNode entry, SpawnLists& lists, const Dialogues& dialogues)
    : entry_(entry), lists_(lists), dialogues_(dialogues) {
    entry.read("level", level_);
    // Set before the read, so that buildings fall back on the battle's level.
    buildingLevel_ = level_;
    entry.read("buildingLevel", buildingLevel_);
    if (const auto pace = entry.find("pace")) {
        readPace(*pace, pace_);
    }
    if (const auto named = entry.find("lists")) {
        for (const auto& [key, text] : named->members()) {
            SpawnList list = readUnits(text);
            // Groups may be written in any order. The sort is stable, so units at the same
            // distance keep the order in which they were written.
            std::ranges::stable_sort(list, {}, &SpawnEntry::distance);
            // emplace leaves an existing list alone, so a key must be unique among all entries
            // that share the map.
            if (!lists.emplace(key, std::move(list)).second) {
                text.fail("is defined twice");
            }
        }
    }
}

Battlefield BattleReader::battlefield() const {
    const int width = entry_.at("width").as<int>();
    Battlefield field{.base = readPlacements("base"),
                      .tower = readPlacements("tower"),
                      .role = readPlacements("role"),
                      .refreshPoint = {.enemy = width, .rightBound = width, .rightCameraBound = width}};
    if (!entry_.find("base")) {
        // With a width of 2000, the enemy castle stands at 2002.
        field.base = {{"base", 0}, {levelled(entry_, "baseEnemy"), width + castleSetback}};
    } else if (field.base.size() == 1 && !contains(field.base.front().id, "Enemy")) {
        // With a width of 2000 and only the player's castle, rightBound becomes 1550, while the
        // camera may still go to 2000.
        field.refreshPoint.rightBound -= openEndMargin;
    }
    // Read last, so that a bound written in the entry wins over those worked out above.
    entry_.read("self", field.refreshPoint.self);
    entry_.read("enemy", field.refreshPoint.enemy);
    entry_.read("leftBound", field.refreshPoint.leftBound);
    entry_.read("rightBound", field.refreshPoint.rightBound);
    return field;
}

std::optional<WaveScript> BattleReader::script() const {
    if (!entry_.find("waves")) {
        return {};
    }
    WaveScript script;
    readChain(entry_, script);
    if (const auto soldiers = entry_.find("soldierTable")) {
        readChain(*soldiers, script.soldierTable);
    }
    if (const auto triggers = entry_.find("specialEvent")) {
        int timers = 0;
        for (const DataNode& row : triggers->items()) {
            WaveTrigger& trigger = script.specialEvent.emplace_back(readTrigger(row));
            // A timer fires every trigger of its name; the other kinds need not be told apart.
            const int number = trigger.kind == TriggerKind::GameTime ? ++timers : 1;
            trigger.name = fmt::format("{}{}", triggerKinds[static_cast<int>(trigger.kind)], number);
        }
    }
    return script;
}

std::vector<std::string> BattleReader::staged() const {
    std::vector<std::string> ids;
    std::ranges::transform(readPlacements("staged"), std::back_inserter(ids), &Placement::id);
    return ids;
}

// Each group is given the list so far, because its default distance follows from the last unit in
// it. "monster1, 2x monster2" yields the distances 0, 100 and 200.
SpawnList BattleReader::readUnits(DataNode text) const {
    SpawnList list;
    for (const std::string& group : split(text.as<std::string>(), ',')) {
        if (!trim(group).empty()) {
            readGroup(text, trim(group), list);
        }
    }
    return list;
}

/// "3x monster1+2 @400 story:ambush say:bubble_help"; all but the unit may be left out.
void BattleReader::readGroup(DataNode text, std::string_view group, SpawnList& list) const {
    int count = 1;
    // In a battle of level 5, "3x monster1+2 @400" gives three units of level 7 at 400, 500 and
    // 600. A group after it without an @ starts at 700.
    SpawnEntry entry{.distance = list.empty() ? 0 : list.back().distance + marchingGap};
    for (const std::string& word : split(group, ' ')) {
        // The part after the first colon. Without a colon, npos + 1 is 0 and this is the whole
        // word.
        const std::string value = word.substr(word.find(':') + 1);
        if (word.starts_with('@')) {
            entry.distance = numberIn(text, word.substr(1));
        } else if (word.starts_with("say:")) {
            entry.bubble = value;
        } else if (word.starts_with("story:") && dialogues_.contains(value)) {
            entry.story = dialogues_.at(value);
        } else if (word.ends_with('x') && entry.unit.empty()) {
            // Tested before the unit is taken, so a word ending in x is a count as long as no unit
            // has been named.
            count = numberIn(text, word.substr(0, word.size() - 1));
        } else if (entry.unit.empty()) {
            entry.unit = levelled(text, word);
        } else {
            text.fail(fmt::format("\"{}\" means nothing in \"{}\"", word, group));
        }
    }
    for (int index = 0; index < count; ++index) {
        list.push_back(entry);
        // Carries over only the unit and the distance, so the story and the bubble belong to the
        // first of the group and are not repeated by the others.
        entry = {.unit = entry.unit, .distance = entry.distance + marchingGap};
    }
}

/// A unit without a level of its own takes the battle's; "monster9+2" and "monster9-2" stand above and below that.
std::string BattleReader::levelled(DataNode text, const std::string& word) const {
    // Without a sign this is npos, and the substr below takes the whole word.
    const size_t sign = word.find_first_of("+-");
    UnitId id = UnitId::parse(word.substr(0, sign));
    if (!id.level && takesLevel(id.name)) {
        id.level = isEnemyBuilding(id.name) ? buildingLevel_ : level_;
    }
    if (sign != std::string::npos && id.level) {
        const int step = numberIn(text, word.substr(sign + 1));
        // The step also applies to a level written in the id itself. In a battle of level 3,
        // "monster9+2" becomes level 5, while "monster9-4" stops at 1.
        id.level = std::max(*id.level + (word[sign] == '+' ? step : -step), 1);
    }
    return id.text();
}

// Borrows the spawn notation, with the distance as the x position. The result is left unsorted,
// because enemy towers are numbered in the order of writing. A missing field gives an empty list.
std::vector<Placement> BattleReader::readPlacements(const char* name) const {
    std::vector<Placement> placements;
    if (const auto text = entry_.find(name)) {
        for (const SpawnEntry& entry : readUnits(*text)) {
            placements.push_back({entry.unit, entry.distance});
        }
    }
    return placements;
}

// `wave` arrives holding the chain's pace. A plain text is short for a wave that has only units
// and keeps that pace.
Wave BattleReader::readWave(DataNode node, Wave wave) const {
    const DataNode units = node.isText() ? node : node.at("units");
    if (!node.isText()) {
        readPace(node, wave);
        node.read("showPrompt", wave.showPrompt);
    }
    const auto text = units.as<std::string>();
    // The prefix alone decides between a reference and units written in place. Named lists were
    // sorted when they were read, so only the other kind is sorted here.
    if (!text.starts_with("wave_")) {
        wave.list = readUnits(units);
        std::ranges::stable_sort(wave.list, {}, &SpawnEntry::distance);
    } else if (lists_.contains(text)) {
        wave.key = text;
        wave.list = lists_.at(text);
    } else {
        units.fail("names no spawn list");
    }
    return wave;
}

void BattleReader::readChain(DataNode node, WaveChain& chain) const {
    // Every chain starts afresh from the battle's pace, so a pace set in one trigger does not
    // reach the next.
    Wave pace = pace_;
    if (const auto own = node.find("pace")) {
        readPace(*own, pace);
    }
    for (const DataNode& wave : node.at("waves").items()) {
        chain.waves.push_back(readWave(wave, pace));
    }
    node.read("Loop", chain.loop);
}

WaveTrigger BattleReader::readTrigger(DataNode row) const {
    WaveTrigger trigger;
    // The kind must be known first, since it decides how readParam reads `param`.
    trigger.kind = row.at("on").asEnum<TriggerKind>(triggerKinds);
    readParam(row, trigger);
    row.read("isSoldier", trigger.isSoldier);
    row.read("showPrompt", trigger.showPrompt);
    readChain(row, trigger);
    return trigger;
}

} // namespace torvane::catalog
