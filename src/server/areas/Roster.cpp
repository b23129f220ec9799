/*
 * Returns and saves a player's heroes, soldiers and equipment. The uploads carry the client's
 * records, which the store functions write into the player; some also bring a change to the
 * general data, applied through applyRider. Answers are read back from the player, not echoed from
 * the body.
 */
#include "server/Roster.h"

#include "server/GeneralUpdate.h"
#include "server/Refusal.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

HeroProgress saveHero(Visit& visit) {
    const auto sent = visit.request.body<HeroProgress>();
    Player& player = visit.player;
    const HeroProgress* stored = player.hero(sent.heroType);
    // The hero is looked up by the type in the body, and its id must match the one in the path.
    require(stored && visit.subject == std::to_string(stored->id));
    // The price rides on the unlock and on each retry of it, but only one of them finds the hero locked.
    if (stored->level == 0 && sent.level > 0) {
        // This must come before storeHeroes, which may replace the level 0 that marks the hero as
        // locked.
        applyRider(player, sent.accountGeneral, visit.realm);
    }
    storeHeroes(player, {sent});
    // The pointer still refers to the player's own hero, so this copies what storeHeroes left
    // there.
    HeroProgress answer = *stored;
    answer.accountGeneral = {.whole = player.general};
    return answer;
}

HeroList saveHeroes(Visit& visit) {
    storeHeroes(visit.player, visit.request.body<HeroList>());
    return visit.player.heroes;
}

SoldierTable saveSoldiers(Visit& visit) {
    const auto sent = visit.request.body<SoldierUpdate>();
    storeSoldiers(visit.player, sent);
    applyRider(visit.player, sent.accountGeneral, visit.realm);
    // An upload without a team leaves the stored one as it is.
    if (sent.team) {
        storeTeam(visit.player, TeamType::Team, *sent.team);
    }
    return visit.player.soldiers;
}

EquipmentList saveEquipment(Visit& visit) {
    storeEquipment(visit.player, visit.request.body<EquipmentList>());
    return visit.player.equipmentList();
}

} // namespace

void addRosterRoutes(Router& router) {
    router.get("hero", [](Visit& visit) { return visit.player.heroes; });
    router.post("hero", saveHeroes);
    router.post("hero/*", saveHero);
    router.get("soldier", [](Visit& visit) { return visit.player.soldiers; });
    router.post("soldier", saveSoldiers);
    router.get("equipment", [](Visit& visit) { return visit.player.equipmentList(); });
    router.post("equipment/list", saveEquipment);
}

} // namespace torvane::server
