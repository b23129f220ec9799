/*
 * Offers each hero in its own place and marks the one in the defence with a pulsing marker. A
 * choice changes the local record, sends the team and closes the overlay when the server has
 * replied.
 */
#include "screens/pvp/teams/ScenePvPOverlay_defend_hero.h"

#include "screens/pvp/teams/HeroChoice.h"
#include "screens/pvp/teams/TeamRecord.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using protocol::TeamType;

constexpr Vec2 pulseScale{1.03, 1.03};
constexpr double pulseMs = 450;

} // namespace

void ScenePvPOverlay_defend_hero::createUI() {
    onClick("btn_close", [this] { close(); });
    for (int heroType = 1; heroType <= protocol::heroCount; ++heroType) {
        offerHero(app, place(heroType), heroType, [this, heroType] { choose(heroType); });
    }
    Node& marker = node("hero_choosed");
    marker.x = place(settleHero(app.serverData, TeamType::DefendTeam).heroType).x;
    // The marker goes to the front after the avatars have been added, or they could cover it.
    marker.toFront();
    app.ui.special.shake(marker, pulseScale, {1, 1}, pulseMs);
}

Node& ScenePvPOverlay_defend_hero::place(int heroType) const {
    return node(fmt::format("btn_hero{}", heroType));
}

void ScenePvPOverlay_defend_hero::choose(int heroType) {
    appointHero(app.serverData, TeamType::DefendTeam, heroType);
    // Closing waits for success, so the overlay stays open while the request is pending.
    app.api.team.updateTeamByType(TeamType::DefendTeam).withRetry().send(*this, [this] { close(); });
}

} // namespace torvane
