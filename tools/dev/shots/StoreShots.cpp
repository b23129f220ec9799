/*
 * Describes shots of the VIP scenes and two overlays as data: a scene or overlay to show,
 * sometimes a series of taps to play there, and a change to the player. Nothing is drawn here;
 * storeShots() only returns the list, and its closures do their work when they are called.
 */
#include "dev/shots/Shots.h"

namespace torvane::dev {

namespace {

DriverOptions atVip(int level, int diamondsBought) {
    return {.prepare = [level, diamondsBought](server::Player& player) {
        player.general.isVip = level;
        player.general.buyDiamondCount = diamondsBought;
        // True only at level 0: atVip(0, 0) sets it, atVip(2, 1600) clears it.
        player.general.firstPurchase = level == 0;
    }};
}

Shot inStore(std::string name, std::vector<std::string> taps) {
    // The closure owns the paths, since it outlives this call, and taps them in the order given.
    const auto play = [taps = std::move(taps)](Driver& game) {
        for (const std::string& path : taps) {
            game.tap(path);
        }
    };
    return {.name = std::move(name), .scene = {"SceneVip"}, .play = play, .options = atVip(0, 0)};
}

} // namespace

Shots storeShots() {
    return {
        {.scene = {"SceneVip"}, .options = atVip(2, 1600)},
        inStore("SceneVip-store", {"tile[10]"}),
        inStore("SceneVip-cancelled", {"tile[10]", "btn_cancel"}),
        inStore("SceneVip-video", {"tile[0]"}),
        inStore("SceneVip-offers", {"tile[1]"}),
        {.scene = {"SceneVipDetail"}, .options = atVip(4, 6000)},
        {.name = "SceneVipDetail-highest", .scene = {"SceneVipDetail"}, .options = atVip(9, 120'000)},
        {.overlay = {"SceneFirstRecharge"}},
        {.overlay = {"iapOverlay"}},
    };
}

} // namespace torvane::dev
