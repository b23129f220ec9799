#pragma once

#include "journeys/Journey.h"
#include "shell/params/BattleParams.h"

namespace torvane::dev {

/// The body of the newest request whose address contains the part.
template <class Body>
Body lastBody(const Driver& game, std::string_view urlPart) {
    return protocol::fromText<Body>(game.network().last(urlPart).body);
}

/// A player past the tutorial with three slots, soldiers 1 and 2, and this level newly reached.
inline Driver playerAt(catalog::MapId level, const std::function<void(server::Player&)>& change = {}) {
    const auto prepare = [=](server::Player& player) {
        server::reachLevel(player, level);
        player.soldiers.find(2)->level = 1;
        player.general.soldierLimit = 3;
        player.team(protocol::TeamType::Team) = {.heroIds = {player.hero(1)->id},
                                                 .soldierList = {{.type = 1, .level = 1}}};
        callIfSet(change, player);
    };
    return Driver({.account = SampleStage::Start, .prepare = prepare, .scene = blankScene});
}

} // namespace torvane::dev
