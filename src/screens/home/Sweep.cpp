/*
 * Turns a sweep order into rewards, a panel and an upload. Each sweep is rolled and credited to
 * the local mirror on its own, so a later roll already sees what an earlier one gave. The losses
 * and gains of the whole run are then summed into one game result. The panel starts showing the
 * loot without waiting for the server, while the bars, tips and a possible level-up follow only
 * once the upload is answered.
 */
#include "screens/home/Sweep.h"

#include "base/Digest.h"
#include "catalog/Inventory.h"
#include "screens/home/SweepPanel.h"
#include "shell/DropRate.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

using catalog::DropCate;

/// The `star` of an upload that leaves the level's stars alone.
constexpr int starsUnchanged = -1;

// Pay grows with the number of levels before this one. The fifth level by ordinal has four before
// it, so it pays 500 + 20 * 4 = 580, or 800 + 50 * 4 = 1000 as an elite level.
int coinsOf(const LevelParams& level) {
    const int before = level.map.ordinal() - 1;
    return level.isElite ? 800 + 50 * before : 500 + 20 * before;
}

/// Rolls one sweep into the mirror, and adds what it changed there to `credited`.
SweepLoot rollLoot(App& app, const LevelParams& level, catalog::Credited& credited) {
    const catalog::DropResult drops =
        catalog::getFinalDrops(app.catalog.levels.find(level.map, level.isElite)->drops, app.keep<DropRate>(),
                               app.engine.random(), {.sweep = true});
    SweepLoot loot{.coins = coinsOf(level), .diamonds = drops.diamond};
    for (catalog::DroppedItem item : drops.items) {
        if (item.cate == DropCate::Equipment) {
            item.num = 1;
        }
        // Credit first, convert second: only the credit tells whether the piece was new. The
        // mirror is given the piece itself, and the soul gems below replace it just in the loot
        // that is shown.
        const catalog::Credited change = catalog::creditItems(app.serverData, {item});
        if (item.cate == DropCate::Equipment && change.newPieces == 0) {
            item = {DropCate::Soul, catalog::soulIdOf(item.name), catalog::itemToSoulgem};
        }
        // Flags are joined and counts are added, so `credited` covers the whole run and not only
        // its last item.
        credited.heroes |= change.heroes;
        credited.soldiers |= change.soldiers;
        credited.equipment |= change.equipment;
        credited.newPieces += change.newPieces;
        credited.sweepTickets += change.sweepTickets;
        loot.items.push_back(std::move(item));
    }
    return loot;
}

protocol::GameResult resultOf(const SweepOrder& order, const std::vector<SweepLoot>& loots, int ticketsWon) {
    // The costs go up as negative changes. With 10 sweeps, 3 of them without a ticket, and 2
    // tickets won, the ticket change is 2 - (10 - 3) = -5.
    protocol::GameResult result{.star = starsUnchanged,
                                .chapter = order.level.map.world,
                                .mapLevel = protocol::LevelNumber{order.level.map.level, order.level.isLevelText},
                                .actions = -order.actions(),
                                .actionUpdate = true,
                                .coins = 0,
                                .diamonds = 0,
                                .sweep = order.count,
                                .sweepCount = ticketsWon - (order.count - order.missingTickets),
                                .requestId = requestUUID()};
    for (const SweepLoot& loot : loots) {
        *result.coins += loot.coins;
        *result.diamonds += loot.diamonds;
    }
    return result;
}

} // namespace

void sweep(App& app, const SweepOrder& order, Action onUploaded) {
    const catalog::MapId map = order.level.map;
    const bool isElite = order.level.isElite;
    app.flurry.addWithNameAndParams(fmt::format("Sweep{}", order.count), isElite ? "Elite" : "Normal",
                                    {{"mapNum", std::to_string(map.world)}, {"mapId", std::to_string(map.level)}});
    catalog::Credited credited;
    std::vector<SweepLoot> loots;
    std::generate_n(std::back_inserter(loots), order.count, [&] { return rollLoot(app, order.level, credited); });
    // Reads the loots, so it has to come before they are moved into the panel.
    protocol::GameResult result = resultOf(order, loots, credited.sweepTickets);
    catalog::attachCredited(result, app.serverData, credited);

    OriginalScene& scene = *app.scenes.currentScene();
    app.layers.modal.addAt<SweepPanel>(app.engine.centre(), app, scene, std::move(loots));
    app.api.chapters(isElite)
        .uploadGameResult(std::move(result))
        .withRetry()
        .alsoStoring([&mirror = app.serverData](const protocol::GameResultReply&) { mirror.recoverActions = 0; })
        .send(scene, [&app, onUploaded = std::move(onUploaded)] {
            app.tips.resetTable();
            app.topBar.setRedTips();
            onUploaded();
            // Reading the flag also clears it, so one level-up opens the overlay once. It comes
            // after `onUploaded`, which therefore runs before the overlay appears.
            if (std::exchange(app.serverData.general.upgrade, false)) {
                app.scenes.showOverlay("ScenePlayerUp");
            }
        });
}

} // namespace torvane
