#include "server/Goals.h"

#include <algorithm>
#include <numeric>

#include "server/Player.h"

namespace torvane::server {
namespace {

constexpr std::array<std::string_view, deedCount> deedNames{
    "none",       "campaignWin", "eliteWin",    "expeditionWin", "bossWin",      "towerWin",
    "arenaFight", "mineRaid",    "heroUpgrade", "draw",          "shopPurchase", "actionSpent"};

constexpr auto measureNames = std::to_array<std::string_view>(
    {"playerLevel", "bestHeroLevel", "heroes", "skillLevels", "heroAdvances", "soldiers", "soldierAdvances", "pieces",
     "pieceAdvances", "levelsCleared", "eliteLevelsCleared", "arenaWins"});

template <class List, class Value>
int sum(const List& list, Value value) {
    int total = 0;
    for (const auto& element : list) {
        total += value(element);
    }
    return total;
}

template <class Value>
int sumOverPieces(const Player& player, Value value) {
    return sum(player.equipment.slots, [&](const auto& slot) { return sum(slot.items, value); });
}

int levelsCleared(const protocol::ChapterList& chapters) {
    return sum(chapters, [](const protocol::ChapterProgress& chapter) {
        return chapter.chapter == 0 ? 0 : sum(chapter.sections, [](const auto& section) { return section.star > 0; });
    });
}

int skillLevels(const protocol::HeroProgress& hero) {
    return std::reduce(hero.skillLevels.begin(), hero.skillLevels.end());
}

} // namespace

std::span<const std::string_view> namesOf(Deed) {
    return deedNames;
}

std::span<const std::string_view> namesOf(Measure) {
    return measureNames;
}

int readName(protocol::Wire& wire, std::span<const std::string_view> names) {
    std::string name;
    wire.transfer(name);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw protocol::ProtocolError("nothing is called " + name);
    }
    return static_cast<int>(found - names.begin());
}

int measure(const Player& player, Measure what) {
    switch (what) {
    case Measure::PlayerLevel:
        return player.general.level;
    case Measure::BestHeroLevel:
        return std::ranges::max_element(player.heroes, {}, &protocol::HeroProgress::level)->level;
    case Measure::Heroes:
        return sum(player.heroes, [](const auto& hero) { return hero.level > 0; });
    case Measure::SkillLevels:
        return sum(player.heroes, skillLevels);
    case Measure::HeroAdvances:
        return sum(player.heroes, [](const auto& hero) { return hero.soulLevel - 1; });
    case Measure::Soldiers:
        return sum(player.soldiers.soldierList, [](const auto& soldier) { return soldier.level > 0; });
    case Measure::SoldierAdvances:
        return sum(player.soldiers.soldierList, [](const auto& soldier) { return soldier.soulLevel; });
    case Measure::Pieces:
        return sumOverPieces(player, [](const auto& piece) { return piece.inBag; });
    case Measure::PieceAdvances:
        return sumOverPieces(player, [](const auto& piece) { return piece.level - 1; });
    case Measure::LevelsCleared:
        return levelsCleared(player.map);
    case Measure::EliteLevelsCleared:
        return levelsCleared(player.eliteMap);
    case Measure::ArenaWins:
        return player.wins.attackWin;
    }
    return 0;
}

} // namespace torvane::server
