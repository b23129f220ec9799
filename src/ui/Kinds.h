#pragma once

#include <string_view>

/// The kinds that screens pass to one another. Each one's name is the key of its table in a layout file.
namespace torvane::ui {

/// What the notice overlay tells or asks.
enum class OVERLAYSTRING {
    GEMS,
    COINS,
    PVPCOINS,
    COUNT,
    COLUMN,
    MONSTER,
    PVP,
    NOFOOD,
    REFRESH,
    ACTION,
    COINSTOGEMS,
    PROMPT
};

/// What an info bubble describes.
enum class POP_ALL { SKILL, SOLDIERSKILL, MONSTER, DROPS, ATTACK, DAYREWARDS, PVPSHOP, MENUSHOP };

enum class GAMEMODE { PVE, PVP, EXPEDITION, MINE, TOWER, BOSS, SPECIALEVENT };

/// The pages of the activity overlay.
enum class DAYACTIVITY { ANNOUNCEMENT, EXCHANGECODE, FRIENDS, CONSUME, DOUBLE };

std::string_view nameOf(OVERLAYSTRING kind);
std::string_view nameOf(POP_ALL kind);
std::string_view nameOf(GAMEMODE mode);
std::string_view nameOf(DAYACTIVITY page);

/// The battle mode of a map id.
GAMEMODE gameModeOf(int world, int level);

} // namespace torvane::ui
