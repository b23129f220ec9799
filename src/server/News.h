#pragma once

#include "server/Player.h"

namespace torvane::server {

/// The lines of the marquee. The client puts its own language in place of the words between "#" signs.
protocol::Announcement vipNews(const Player& player);
protocol::Announcement expeditionNews(const Player& player);
protocol::Announcement raidNews(const Player& raider, const Player& owner, int coins);
protocol::Announcement drawNews(const Player& player, const protocol::RewardItem& piece);

/// Nothing unless the player has just risen past one of the ranks that have a text.
std::optional<protocol::Announcement> rankNews(const Player& player, int rankBefore);

} // namespace torvane::server
