/*
 * Turns kinds into names and map ids into battle modes. Each names array is indexed by the
 * enumerator's value, so it must follow the order of the enum in the header, and a change to one
 * needs the same change in the other.
 */
#include "ui/Kinds.h"

#include <array>

namespace torvane::ui {

std::string_view nameOf(OVERLAYSTRING kind) {
    constexpr std::array names{"GEMS", "COINS",  "PVPCOINS", "COUNT",  "COLUMN",      "MONSTER",
                               "PVP",  "NOFOOD", "REFRESH",  "ACTION", "COINSTOGEMS", "PROMPT"};
    // A value past the last name throws std::out_of_range, but two swapped names would go
    // unnoticed.
    return names.at(static_cast<size_t>(kind));
}

std::string_view nameOf(POP_ALL kind) {
    constexpr std::array names{"SKILL",  "SOLDIERSKILL", "MONSTER", "DROPS",
                               "ATTACK", "DAYREWARDS",   "PVPSHOP", "MENUSHOP"};
    return names.at(static_cast<size_t>(kind));
}

std::string_view nameOf(GAMEMODE mode) {
    constexpr std::array names{"PVE", "PVP", "EXPEDITION", "MINE", "TOWER", "BOSS", "SPECIALEVENT"};
    return names.at(static_cast<size_t>(mode));
}

std::string_view nameOf(DAYACTIVITY page) {
    constexpr std::array names{"ANNOUNCEMENT", "EXCHANGECODE", "FRIENDS", "CONSUME", "DOUBLE"};
    return names.at(static_cast<size_t>(page));
}

GAMEMODE gameModeOf(int world, int level) {
    // Matches every level of its world: 800 is TOWER at level 1 as at level 7. World 1000 is told
    // apart by level, and its level 1 falls through to PVE.
    constexpr int anyLevel = -1;
    struct Maps {
        int world;
        int level;
        GAMEMODE mode;
    };
    constexpr Maps sideModes[] = {{1000, 2, GAMEMODE::PVP},        {1000, 3, GAMEMODE::EXPEDITION},
                                  {1000, 4, GAMEMODE::MINE},       {800, anyLevel, GAMEMODE::TOWER},
                                  {801, anyLevel, GAMEMODE::BOSS}, {300, anyLevel, GAMEMODE::SPECIALEVENT}};
    for (const Maps& maps : sideModes) {
        if (maps.world == world && (maps.level == anyLevel || maps.level == level)) {
            return maps.mode;
        }
    }
    return GAMEMODE::PVE;
}

} // namespace torvane::ui
