/*
 * Assembles the view of a player that is shown to others, copying chosen fields of the general
 * record, one hero and the equipment that this hero wears. General fields that are not listed keep
 * their defaults, so a new one stays hidden until it is added here.
 */
#include "server/Opponents.h"

#include <algorithm>

namespace torvane::server {

protocol::Opponent describeOpponent(const Player& player) {
    const protocol::General& general = player.general;
    const std::vector<protocol::Id> heroIds = player.currentTeam(protocol::TeamType::DefendTeam).heroIds;
    // The defence team may be empty or name a hero that is not found or still locked; the first
    // hero then stands in, so the hero list must not be empty.
    const protocol::HeroProgress* chosen = heroIds.empty() ? nullptr : player.heroWithId(heroIds.front());
    protocol::Opponent opponent{.playerId = player.id(),
                                .accountgeneral = {.playerId = player.id(),
                                                   .groupId = general.groupId,
                                                   .name = general.name,
                                                   .profile = general.profile,
                                                   .level = general.level,
                                                   .castleBaseList = general.castleBaseList,
                                                   .mineralsDiamond = general.mineralsDiamond},
                                .hero = chosen && chosen->level > 0 ? *chosen : player.heroes.front(),
                                .rank = player.rank,
                                .win = player.wins.attackWin};
    opponent.heroEquipment.heroType = opponent.hero.heroType;
    for (const protocol::EquipmentSlot& slot : player.equipment.slots) {
        if (slot.heroType == opponent.hero.heroType) {
            // Pieces that lie in the bag without being worn are left out.
            std::ranges::copy_if(slot.items, std::back_inserter(opponent.heroEquipment.items),
                                 &protocol::EquipmentPiece::equipped);
        }
    }
    return opponent;
}

} // namespace torvane::server
