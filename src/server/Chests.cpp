/*
 * Hands out a chest in two moments: openChest() marks the section and notes the content in
 * player.openedChests, and creditOpenedChests() gives it later.
 */
#include "server/Chests.h"

#include <algorithm>
#include <utility>

#include "server/Campaign.h"
#include "server/Gifts.h"

namespace torvane::server {

Gift openChest(Player& player, protocol::Section& section, const std::string& name, const Gift& content) {
    // Looked up before the checks, because a repeated request finds the section already chestOpen
    // and would be refused.
    const auto opened = std::ranges::find(player.openedChests, name, &OpenedChest::name);
    if (opened != player.openedChests.end()) {
        return opened->content;
    }
    require(section.star > 0, reason::notReady);
    require(section.openBox == chestShut, reason::alreadyTaken);
    section.openBox = chestOpen;
    player.openedChests.push_back({.name = name, .content = content});
    return content;
}

void creditOpenedChests(Player& player, const Tables& tables) {
    // The exchange empties the list, so a second call credits nothing.
    for (const OpenedChest& chest : std::exchange(player.openedChests, {})) {
        give(player, chest.content, tables);
    }
}

protocol::ProgressUpdate confirmChests(Visit& visit) {
    creditOpenedChests(visit.player, visit.tables);
    protocol::ProgressUpdate update = visit.player.belongings();
    update.map = visit.player.map;
    update.eliteMap = visit.player.eliteMap;
    return update;
}

} // namespace torvane::server
