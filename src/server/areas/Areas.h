#pragma once

#include "server/Router.h"

namespace torvane::server {

/// The game server's areas, each in the file of its name.
void addUserRoutes(Router& router);
void addRosterRoutes(Router& router);
void addTeamRoutes(Router& router);
void addMapRoutes(Router& router);
void addStoryRoutes(Router& router);
void addTaskRoutes(Router& router);
void addMailRoutes(Router& router);
void addSignInRoutes(Router& router);
void addEventRoutes(Router& router);
void addDrawRoutes(Router& router);
void addShopRoutes(Router& router);
void addPurchaseRoutes(Router& router);
void addPvpRoutes(Router& router);
void addRankingRoutes(Router& router);
void addExpeditionRoutes(Router& router);

/// What the menu's red dots and the full load ask of the areas.
struct ClaimableTasks {
    int daily = 0;
    int main = 0;
};
ClaimableTasks claimableTasks(const Visit& visit);
bool hasFreeDraw(const Visit& visit);
protocol::SignMonth signMonth(const Visit& visit);

/// Counts bought diamonds towards the purchase event, if it runs, and mails the reward of each tier reached.
void countForPurchaseEvent(Visit& visit, int diamonds);

/// Credits the player and, during the tutorial, its checkpoint too: a full load puts the player back there, and what
/// was paid for, redeemed or accepted cannot be had again. `credit` takes the visit and whether it is the player's own.
template <class Credit>
auto creditAtCheckpointToo(Visit& visit, const Credit& credit) {
    if (std::optional<Player> checkpoint =
            visit.player.general.isHelp ? visit.realm.findCheckpoint(visit.player.id()) : std::nullopt) {
        Visit atCheckpoint{visit.request, visit.subject, visit.realm, visit.tables, visit.now, *checkpoint};
        credit(atCheckpoint, false);
        visit.realm.saveCheckpoint(*checkpoint);
    }
    return credit(visit, true);
}

} // namespace torvane::server
