/*
 * Reads missions from data rows and writes them out as text for the player. One table, `kinds`,
 * drives both ways: it gives the name of a kind, the meaning of its parameters and whether its
 * goal is kept. `readMission` uses it to put the values of a row into the matching fields of
 * Mission, and `missionText` uses it to take them out again and fill the numbered markers of a
 * translated sentence.
 */
#include "catalog/Mission.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/Strings.h"
#include "catalog/DataFile.h"

namespace torvane::catalog {
namespace {

// Says which field of Mission a parameter fills. None comes first, so it has the value 0 and the
// places that a row of `kinds` leaves out become None.
enum class Parameter { None, Unit, Count, Seconds, Fraction };

struct KindInfo {
    std::string_view name;
    std::array<Parameter, 2> parameters{};
    bool isKept = false;
};

using enum Parameter;

/// In the order of MissionKind.
constexpr KindInfo kinds[] = {
    {"destroyEnemyBase"},
    {"completeInTime", {Seconds}},
    {"defendInTime", {Seconds}},
    {"trainSoldiers", {Unit, Count}},
    {"controlThelossOfCertainSoledier", {Unit, Count}, true},
    {"controlThelossOfSolediers", {Count}, true},
    {"killWithMagic", {Count}},
    {"noMagic", {}, true},
    {"completeWithCertainHero", {Unit}, true},
    {"controlTowerHPRemain", {Fraction}, true},
    {"noTowerDestroyed", {Count}, true},
    {"controlBaseHPRemain", {Fraction}, true},
    {"heroNotDefeated", {}, true},
    {"controlHeroHPRemain", {Fraction}, true},
    {"destroyTowers", {Count}},
    {"destroyTowersInTime", {Count, Seconds}},
    {"destroyTowersMission", {Seconds}},
    {"killEnemies", {Count}},
    {"killThemAll", {Count}},
    {"killBosses", {Count}},
};

// The kind is used as an index without a check, so a new MissionKind needs its row at the same
// place in `kinds`.
const KindInfo& infoOf(MissionKind kind) {
    return kinds[static_cast<int>(kind)];
}

void readParameter(DataNode value, Parameter parameter, Mission& mission) {
    switch (parameter) {
    case Unit:
        mission.unit = value.as<std::string>();
        break;
    case Count:
        mission.count = value.as<int>();
        break;
    case Seconds:
        mission.seconds = value.as<int>();
        break;
    case Fraction:
        mission.fraction = value.as<double>();
        break;
    case None:
        // Reached when a row gives more than its kind takes, as in ["noMagic", 3].
        value.fail("is a parameter too many");
    }
}

/// Below 1 a share, such as 57.5%; at 1 or above the number as it stands.
std::string fractionText(double value) {
    // Fourteen digits hide the error of binary fractions: 0.575 * 100 comes to 57.49999999999999
    // and prints as 57.5. A value of exactly 1 prints as "1", not as "100%".
    return value < 1 ? fmt::format("{:.14g}%", value * 100) : fmt::format("{:.14g}", value);
}

std::string parameterText(const Mission& mission, Parameter parameter, const Translate& translate) {
    switch (parameter) {
    case Unit:
        return translate(mission.unit);
    case Count:
        return std::to_string(mission.count);
    case Seconds:
        return std::to_string(mission.seconds);
    case Fraction:
        return fractionText(mission.fraction);
    case None:
        break;
    }
    return {};
}

} // namespace

std::string_view nameOf(MissionKind kind) {
    return infoOf(kind).name;
}

std::optional<MissionKind> missionKindNamed(std::string_view name) {
    const auto info = std::ranges::find(kinds, name, &KindInfo::name);
    // The distance from the start of the table is the enum's value, the reverse of `infoOf`.
    return info == std::end(kinds) ? std::nullopt : std::optional(static_cast<MissionKind>(info - kinds));
}

bool isKeptGoal(MissionKind kind) {
    return infoOf(kind).isKept;
}

Mission readMission(const DataNode& row) {
    // One kind and at most two parameters, which matches the size of `KindInfo::parameters` that
    // the loop below indexes.
    const std::vector<DataNode> values = row.items(1, 3);
    // "killBosses_monster28" splits into the kind and the unit "monster28"; most names have no
    // second part and leave the unit empty.
    const std::vector<std::string> kindAndBoss = split(values.front().as<std::string>(), '_');
    const auto kind = missionKindNamed(kindAndBoss.front());
    if (!kind) {
        // `kind` is dereferenced right after this, so the call must not return.
        row.fail("is not a kind of mission");
    }
    // ["trainSoldiers", "soldier7", 3] ends with unit "soldier7", count 3 and two given
    // parameters. The main mission flag and the bonus keep their defaults here.
    Mission mission{.kind = *kind,
                    .unit = kindAndBoss.size() > 1 ? kindAndBoss[1] : "",
                    .givenParameters = static_cast<int>(values.size()) - 1};
    for (size_t index = 1; index < values.size(); ++index) {
        readParameter(values[index], infoOf(*kind).parameters[index - 1], mission);
    }
    return mission;
}

std::string missionText(const Mission& mission, const Translate& translate) {
    if (mission.kind == MissionKind::KillBosses && !mission.unit.empty()) {
        // Looks up the boss under a key such as "monster28name". This text gets no count.
        return replaceAll(translate("killBossesWithName"), "[1]", translate(mission.unit + "name"));
    }
    const KindInfo& info = infoOf(mission.kind);
    std::string text = translate(std::string(info.name));
    // Mission is a plain struct that can hold any number here, so it is capped to keep the index
    // inside the array.
    const size_t given = std::min(static_cast<size_t>(mission.givenParameters), info.parameters.size());
    for (size_t index = 0; index < given; ++index) {
        // Markers count from 1 and parameters from 0: "[1]" takes the first.
        text =
            replaceAll(text, fmt::format("[{}]", index + 1), parameterText(mission, info.parameters[index], translate));
    }
    return text;
}

} // namespace torvane::catalog
