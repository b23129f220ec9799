#pragma once

#include <array>
#include <span>

#include "protocol/Record.h"

namespace torvane::server {

/// What a daily task counts.
enum class Deed {
    None,
    CampaignWin,
    EliteWin,
    ExpeditionWin,
    BossWin,
    TowerWin,
    ArenaFight,
    MineRaid,
    HeroUpgrade,
    Draw,
    ShopPurchase,
    ActionSpent
};
inline constexpr size_t deedCount = static_cast<size_t>(Deed::ActionSpent) + 1;

/// What a main task measures. Each is read off the player's record, so none can be counted twice.
enum class Measure {
    PlayerLevel,
    BestHeroLevel,
    Heroes,
    SkillLevels,
    HeroAdvances,
    Soldiers,
    SoldierAdvances,
    Pieces,
    PieceAdvances,
    LevelsCleared,
    EliteLevelsCleared,
    ArenaWins
};

/// The enumerators as the tables spell them.
std::span<const std::string_view> namesOf(Deed);
std::span<const std::string_view> namesOf(Measure);

/// The position of the name being read. Throws ProtocolError for one that is not listed.
int readName(protocol::Wire& wire, std::span<const std::string_view> names);

/// An enumerator that a table gives by name.
template <class Enum>
struct Named {
    Enum value{};

    void transfer(protocol::Wire& wire) { value = static_cast<Enum>(readName(wire, namesOf(value))); }
};

struct Player;

int measure(const Player& player, Measure what);

} // namespace torvane::server
