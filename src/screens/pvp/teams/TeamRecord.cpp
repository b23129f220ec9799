/*
 * Finds the hero who leads a team through heroOf and writes that hero's id back as the team's
 * whole list, replacing whatever stood there.
 */
#include "screens/pvp/teams/TeamRecord.h"

#include "client/ServerData.h"
#include "screens/pvp/PvpBattle.h"

namespace torvane {

const protocol::HeroProgress& settleHero(ServerData& mirror, protocol::TeamType type) {
    const protocol::HeroProgress& hero = heroOf(mirror, mirror.teams[type]);
    appointHero(mirror, type, hero.heroType);
    return hero;
}

void appointHero(ServerData& mirror, protocol::TeamType type, int heroType) {
    mirror.teams[type].heroIds = {mirror.hero(heroType)->id};
}

} // namespace torvane
