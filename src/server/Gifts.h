#pragma once

#include "server/Moment.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/Tables.h"

namespace torvane::server {

/// Adds to a balance or a counter, and refuses with `shortage` what would take it below 0.
void adjust(int& balance, int64_t change, Reason shortage);

/// Credits a gift. Experience may raise the level, and a piece or hero that the player has turns into soul gems.
void give(Player& player, const Gift& gift, const Tables& tables);

/// The action points up to which a player of this level regains them.
int actionCap(int playerLevel);

/// A gift of one kind as the draw and the calendar show it.
protocol::RewardItem toRewardItem(const Gift& gift);

/// The gift of `count` gems of a soul id that came from outside; refuses an id that names no hero, soldier or piece.
Gift soulGift(const std::string& soulId, int count);

/// A mail that carries a gift's coins, diamonds and PvP coins.
protocol::Mail rewardMail(protocol::MailType type, const Gift& gift);

/// Numbers and dates a mail and puts it first. A full mailbox loses its oldest, whose reward is credited.
void sendMail(Player& player, protocol::Mail mail, const Moment& now);

void creditMail(Player& player, const protocol::Mail& mail);

} // namespace torvane::server
