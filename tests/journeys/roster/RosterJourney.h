#pragma once

#include "catalog/Catalog.h"
#include "journeys/Journey.h"
#include "protocol/Record.h"
#include "shell/params/RosterParams.h"

namespace torvane::dev {

inline constexpr int purse = 1'000'000;

/// A player of level 10 with a full purse, who has upgraded nothing yet.
inline DriverOptions beginner(std::string scene, std::function<void(server::Player&)> prepare = {}) {
    return {.account = SampleStage::Start,
            .prepare =
                [prepare = std::move(prepare)](server::Player& player) {
                    player.general.level = 10;
                    player.general.coins = purse;
                    callIfSet(prepare, player);
                },
            .scene = std::move(scene)};
}

/// Quits, starts again and logs in, so that the mirror holds only what the server has kept.
inline const ServerData& afterRestart(Driver& game) {
    game.restart();
    game.edit([](server::Player&) {});
    return game.app().serverData;
}

template <class Body>
Body lastBody(const Driver& game, std::string_view urlPart) {
    return protocol::fromText<Body>(game.network().last(urlPart).body);
}

inline std::string textOf(const Driver& game, std::string_view key) {
    return game.app().language[key];
}

} // namespace torvane::dev
