#pragma once

#include "catalog/Drops.h"
#include "protocol/GameResult.h"
#include "shell/params/BattleParams.h"

namespace torvane {

class App;

/// What a battle has brought and cost.
struct Settlement {
    int coins = 0;
    /// As they fell: a piece that was already owned is still a piece here.
    catalog::DropResult drops;
    protocol::GameResult upload;
};

/// The coins for winning a level of the campaign.
int campaignCoins(catalog::MapId map, bool isElite);

/// Rolls a battle's drops, credits them to the mirror and writes the upload that tells the server.
Settlement settle(App& app, const ResultParams& result);

/// The upload of a fight against another player's team.
protocol::PvpResult pvpResultOf(const ResultParams& result, const protocol::GameResult& upload);

/// A raid takes one diamond from a mine that has any.
int lootedDiamonds(const Against& mine);

} // namespace torvane
