/*
 * Maps opponents, rankings and fight records to and from JSON. The ranking records list the shared
 * win counters through their base and then add their own fields.
 */
#include "protocol/Pvp.h"

namespace torvane::protocol {

void Opponent::fields(Fields& field) {
    field("playerId", playerId);
    // Reading fails with a ProtocolError when this is absent or null; the other fields would just
    // keep their defaults.
    field.required("accountgeneral", accountgeneral);
    field("hero", hero);
    field("heroEquipment", heroEquipment);
    field("defendTeam", defendTeam);
    field("team", team);
    field("rank", rank);
    field("win", win);
    field("preRank", preRank);
    field("huntCoins", huntCoins);
}

void WinCounters::fields(Fields& field) {
    field("attackWin", attackWin);
    field("defendWin", defendWin);
    field("mineralWin", mineralWin);
    field("mineralDefendWin", mineralDefendWin);
}

void Ranking::fields(Fields& field) {
    // Uses the same `field`, so the counters sit beside `rank` in one object and count as known
    // names.
    WinCounters::fields(field);
    field("rank", rank);
    field("pvpCount", pvpCount);
}

void RankingRow::fields(Fields& field) {
    WinCounters::fields(field);
    field("playerId", playerId);
    field("playerName", playerName);
    // The key on the wire differs from the member's name, so renaming either one must leave the
    // other alone.
    field("LV", level);
    field("profile", profile);
    field("rank", rank);
}

void RankingList::fields(Fields& field) {
    field("myrank", myrank);
    field("rank", rank);
}

void FightRecord::fields(Fields& field) {
    field("playerId", playerId);
    field("againstId", againstId);
    field("result", result);
    field("rankChange", rankChange);
    field("fightName", fightName);
    field("fightProfile", fightProfile);
    field("updateTime", updateTime);
}

} // namespace torvane::protocol
