/*
 * Turns events such as a VIP rise, a raid or a climb in the arena into announcements, each a type
 * number with a text built around player names. The functions keep no state and change no player;
 * passing the result on is left to the caller.
 */
#include "server/News.h"

#include <fmt/format.h>

namespace torvane::server {
namespace {

using protocol::Announcement;

// The values of `announcementType`. A VIP level is added to the first; the ranks count down from the second.
constexpr int vipType = 20;
constexpr int firstRankType = 2018;
constexpr int expeditionType = 2019;
constexpr int raidType = 2020;
constexpr int drawType = 2021;

// Must stay ascending, as rankNews takes the first match as the best. The position also sets the
// type: rank 1 has 2018, rank 2 has 2017, and rank 100 has 2010.
constexpr std::array notableRanks{1, 2, 3, 5, 10, 20, 40, 70, 100};

} // namespace

Announcement vipNews(const Player& player) {
    const protocol::General& general = player.general;
    return {.announcementType = vipType + general.isVip,
            .content = fmt::format("#player#{}#become#VIP{}", general.name, general.isVip)};
}

Announcement expeditionNews(const Player& player) {
    return {.announcementType = expeditionType, .content = player.general.name + "#pvpall#"};
}

Announcement raidNews(const Player& raider, const Player& owner, int coins) {
    return {.announcementType = raidType,
            .content = fmt::format("{}#mineral1#{}#mineral2#{}#coin#", raider.general.name, owner.general.name, coins)};
}

Announcement drawNews(const Player& player, const protocol::RewardItem& piece) {
    return {.announcementType = drawType,
            .content = player.general.name + "#award#",
            .heroType = piece.herotype,
            .equipmentType = piece.equipmentType,
            .quality = piece.equiomentQuality};
}

// A rise from 30 to 8 passes 20 and 10; 10 is met first, so the text names 10, with type 2014.
// Moving from 9 to 8 passes none.
std::optional<Announcement> rankNews(const Player& player, int rankBefore) {
    int type = firstRankType;
    for (const int rank : notableRanks) {
        if (player.rank <= rank && rank < rankBefore) {
            return Announcement{.announcementType = type,
                                .content = fmt::format("{}#attack##{}#", player.general.name, rank)};
        }
        --type;
    }
    return std::nullopt;
}

} // namespace torvane::server
