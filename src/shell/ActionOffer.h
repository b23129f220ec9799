#pragma once

#include "shell/Screen.h"

namespace torvane {

/// What the board of action points does when a battle or a sweep lacks them and the player takes its offer.
inline auto buyOfferedActions(App& app, OriginalScene& screen) {
    return [&app, &screen](const protocol::PurchaseOffer& offer) {
        if (app.gameData.buyActions(screen, offer.price)) {
            app.flurry.addWithName("Btn_BuyActions", offer.countText);
        }
    };
}

} // namespace torvane
