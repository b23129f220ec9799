#pragma once

#include "protocol/Equipment.h"
#include "protocol/Team.h"

namespace torvane::protocol {

/// Another player as an opponent or in a preview. Which team is set depends on the request.
struct Opponent : Record {
    Id playerId = 0;
    /// Name, level, head, castle and mine; the rest of the record is private and left at its defaults.
    General accountgeneral;
    HeroProgress hero;
    /// Its `items` are the pieces that the hero wears.
    EquipmentSlot heroEquipment;
    /// The arena and the previews of the rankings; a mine's preview has its soldiers in `soldierList`.
    Team defendTeam;
    /// The expedition, as squads, and the mine, as one list.
    Team team;

    /// The arena: rank, fights won, and what to send as `prerank` to get three others.
    int rank = 0;
    int win = 0;
    int preRank = 0;
    /// The mine: the coins that a win takes.
    double huntCoins = 0;

    void fields(Fields& field);
};

using OpponentList = std::vector<Opponent>;

struct WinCounters : Record {
    int attackWin = 0;
    int defendWin = 0;
    int mineralWin = 0;
    int mineralDefendWin = 0;

    void fields(Fields& field);
};

/// The player's own standing.
struct Ranking : WinCounters {
    /// 0 until the first arena fight.
    int rank = 0;
    int pvpCount = 0;

    void fields(Fields& field);
};

/// The six tabs of the rankings.
enum class RankingType { Arena = 1, Level, AttackWins, DefendWins, MineralWins, MineralDefendWins };

struct RankingRow : WinCounters {
    Id playerId = 0;
    std::string playerName;
    int level = 1;
    std::string profile;
    int rank = 0;

    void fields(Fields& field);
};

struct RankingList : Record {
    /// The player's own place; 0 when not ranked.
    int myrank = 0;
    std::vector<RankingRow> rank;

    void fields(Fields& field);
};

/// One arena fight in the log of either party.
struct FightRecord : Record {
    /// The attacker and the defender.
    Id playerId = 0;
    Id againstId = 0;
    /// 1 when the attacker won, and the places that the attacker rose.
    int result = 0;
    int rankChange = 0;
    /// The other party.
    std::string fightName;
    std::string fightProfile;
    /// Milliseconds since 1970.
    int64_t updateTime = 0;

    void fields(Fields& field);
};

/// Newest first.
using FightLog = std::vector<FightRecord>;

} // namespace torvane::protocol
