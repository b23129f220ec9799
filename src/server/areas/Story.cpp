#include "catalog/ItemId.h"
#include "catalog/UnitId.h"
#include "server/Gifts.h"
#include "server/PassingTime.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

/// The upload tells neither the result nor a request id: a step is done once it has been played, and the next waits
/// for another day, so a retry finds nothing open and pays nothing.
protocol::ProgressUpdate finishStep(Visit& visit) {
    Player& player = visit.player;
    if (player.juqing->isOpen()) {
        const StoryRules& rules = visit.tables.rules.story;
        const std::string souls = catalog::soulIdOf(catalog::heroName(rules.heroes.at(player.storySteps)));
        give(player, {.diamonds = rules.diamonds, .item = souls, .count = rules.souls}, visit.tables);
        ++player.storySteps;
        player.today.playedStory = true;
        deriveFlags(player, visit.tables);
    }
    return {.general = player.general, .heroList = player.heroes, .juqing = player.juqing};
}

} // namespace

void addStoryRoutes(Router& router) {
    router.post("juqing/gameover", finishStep);
}

} // namespace torvane::server
