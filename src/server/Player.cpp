/*
 * Holds the stored form of the player record and the lookups that other code uses on it. The same
 * fields functions serve saving and loading, and their names are the keys of the stored record, so
 * renaming one cuts it off from existing saves. The team and equipment methods turn what is stored
 * into what is current or worth sending.
 */
#include "server/Player.h"

#include <algorithm>
#include <limits>

namespace torvane::server {

void OpenedChest::fields(protocol::Fields& field) {
    field("name", name);
    field("content", content);
}

void OpenOrder::fields(protocol::Fields& field) {
    field("id", id);
    field("product", product);
}

void Today::fields(protocol::Fields& field) {
    field("deeds", deeds);
    field("claimedTasks", claimedTasks);
    field.sparse("paidTasks", paidTasks);
    field.sparse("playedStory", playedStory);
    field("expedition", expedition);
}

void Player::fields(protocol::Fields& field) {
    field("general", general);
    field("heroes", heroes);
    field("soldiers", soldiers);
    // Most of the grid is empty, so it is stored as the list that travels.
    protocol::EquipmentList list = equipmentList();
    field("equipment", list);
    // Empty slots are the sign of a record being loaded: the list has just been read and the grid
    // is rebuilt from it. The rebuild takes the general record, which must therefore stay ahead of
    // the equipment.
    if (equipment.slots.empty()) {
        equipment = serverEquipmentToLocal(list, general);
    }
    field("map", map);
    field("eliteMap", eliteMap);
    field("channel", channel);
    field("teams", teams);
    field("day", day);
    field("month", month);
    field("today", today);
    field("ladderSteps", ladderSteps);
    field("storySteps", storySteps);
    field("minedUntil", minedUntil);
    field("hoursMined", hoursMined);
    field("rank", rank);
    field("wins", wins);
    field("fights", fights);
    field("hasNewFight", hasNewFight);
    field("hasNewRank", hasNewRank);
    field("mail", mail);
    field("draws", draws);
    field("shop", shop);
    field("pvpShop", pvpShop);
    field("openedChests", openedChests);
    field("orders", orders);
    field("boughtInEvent", boughtInEvent);
    field("wasInvited", wasInvited);
    field("lastId", lastId);
    field("lastNews", lastNews);
}

// Creates an empty team on first use, so the reference is always valid; adding other teams to the
// map does not disturb it.
protocol::Team& Player::team(protocol::TeamType type) {
    return teams[std::string(teamTypeName(type))];
}

// Works on a copy, and looks the team up without adding it. A soldier stored at level 3 and since
// raised to 12 comes back at 12, while the stored entry keeps its 3.
protocol::Team Player::currentTeam(protocol::TeamType type) const {
    const auto stored = teams.find(std::string(teamTypeName(type)));
    protocol::Team team = stored == teams.end() ? protocol::Team{} : stored->second;
    const auto update = [this](std::vector<protocol::TeamSoldier>& members) {
        for (protocol::TeamSoldier& member : members) {
            const protocol::SoldierProgress* soldier = soldiers.find(member.type);
            // Some levels lend the campaign team a soldier who is still locked.
            if (soldier && soldier->level > 0) {
                member.level = soldier->level;
                member.soulLevel = soldier->soulLevel;
            }
        }
    };
    update(team.soldierList);
    for (protocol::Squad& squad : team.teamList) {
        update(squad.soldierList);
    }
    return team;
}

protocol::EquipmentList Player::equipmentList() const {
    protocol::EquipmentList list = equipment.slots;
    for (protocol::EquipmentSlot& slot : list) {
        // A piece that is not in the bag stays if it has soul gems. Pieces go first, because only
        // then can a slot turn out empty and be dropped below.
        std::erase_if(slot.items, [](const auto& piece) { return !piece.inBag && piece.soulGem == 0; });
    }
    std::erase_if(list, [](const auto& slot) { return slot.items.empty(); });
    return list;
}

protocol::ProgressUpdate Player::belongings() const {
    return {.general = general, .heroList = heroes, .soldier = soldiers, .equipmentList = equipmentList()};
}

protocol::Section* Player::reached(catalog::MapId level, bool isElite) {
    // The lookup is const; the cast lets callers change the section, which is allowed as this
    // method needs a player that is not const.
    return const_cast<protocol::Section*>(section(level.world, level.level, isElite));
}

void Player::record(Deed deed, int times) {
    // Adds in 64 bits and stops at the largest int, so a huge count cannot wrap round to a
    // negative one.
    today.deeds[static_cast<size_t>(deed)] =
        static_cast<int>(std::min<int64_t>(int64_t{timesToday(deed)} + times, std::numeric_limits<int>::max()));
}

} // namespace torvane::server
