#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace torvane::catalog {

inline constexpr int chapterCount = 4;
inline constexpr int levelsPerChapter = 18;

inline constexpr int eventWorld = 300;
inline constexpr int replacementWorld = 700;
inline constexpr int towerPushWorld = 800;
inline constexpr int bossRushWorld = 801;
inline constexpr int prologueWorld = 999;
inline constexpr int pvpWorld = 1000;

/// Where a battle is fought. Worlds 1 to 4 are the campaign's chapters.
struct MapId {
    int world = 1;
    int level = 1;

    /// Reads "2-14".
    static std::optional<MapId> parse(std::string_view text);
    std::string text() const;

    constexpr bool isCampaign() const { return world >= 1 && world <= chapterCount; }

    /// 1 to 72, counting through the campaign.
    constexpr int ordinal() const { return (world - 1) * levelsPerChapter + level; }

    auto operator<=>(const MapId&) const = default;
};

inline constexpr MapId prologueMap{prologueWorld, 1};
inline constexpr MapId drillMap{pvpWorld, 1};
inline constexpr MapId arenaMap{pvpWorld, 2};
inline constexpr MapId expeditionMap{pvpWorld, 3};
inline constexpr MapId mineMap{pvpWorld, 4};

/// The kind of battle that the level overlay and the result screen present.
enum class BattleKind { Pve, SpecialEvent, Tower, Boss, Pvp, Expedition, Mine };

BattleKind battleKindOf(MapId map);

/// The battlefield on which an elite level is fought in place of its own: 1-2, 1-3, 1-10 and 1-14 have one.
std::optional<MapId> changeMapOf(MapId eliteLevel);

} // namespace torvane::catalog
