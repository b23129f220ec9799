/*
 * Stages a single shot and gathers those of the different areas into one list.
 */
#include "dev/shots/Shots.h"

namespace torvane::dev {

// The order matters: an overlay needs its scene beneath it, and a play may tap what either has
// opened.
void Shot::stage(Driver& game) const {
    if (!scene.name.empty()) {
        game.gotoScene(scene.name, scene.params);
    }
    if (!overlay.name.empty()) {
        game.showOverlay(overlay.name, overlay.params);
    }
    callIfSet(play, game);
    game.wait(waitMs);
}

Shots allShots() {
    Shots all;
    for (const auto area : {shellShots, commonShots, accountShots, homeShots, battleShots, flowShots, rosterShots,
                            arenaShots, pvpShots, rewardsShots, storeShots, tutorialShots}) {
        for (Shot& shot : area()) {
            // Named here, once for all areas: a shot with both scene and overlay is called after
            // the overlay.
            if (shot.name.empty()) {
                shot.name = shot.overlay.name.empty() ? shot.scene.name : shot.overlay.name;
            }
            all.push_back(std::move(shot));
        }
    }
    return all;
}

} // namespace torvane::dev
