/*
 * Turns a finished battle into coins, drops and the upload for the server. settle() works out the
 * coins, rolls the drops, fills the upload and last credits any items to the client's mirror, so
 * each call rolls and credits anew and belongs once to a battle. pvpResultOf() then wraps that
 * upload with what a fight against another player adds. Both read mapID without a check, so it
 * must be set.
 */
#include "screens/battle/result/Settlement.h"

#include "base/Digest.h"
#include "catalog/ActionCost.h"
#include "catalog/Catalog.h"
#include "catalog/Inventory.h"
#include "client/ServerData.h"
#include "engine/Engine.h"
#include "shell/App.h"
#include "shell/DropRate.h"

namespace torvane {

using catalog::BattleKind;
using protocol::GameResult;

namespace {

struct CoinCurve {
    int first = 0;
    int perLevel = 0;
};
constexpr CoinCurve normalCoins{400, 5};
constexpr CoinCurve eliteCoins{600, 20};

bool isChallenge(BattleKind kind) {
    return kind == BattleKind::Tower || kind == BattleKind::Boss;
}

// A loss, or a map without a level record, gives an empty result. In the tower and against bosses
// each star beyond the first adds a roll: three stars give two.
catalog::DropResult rollDrops(App& app, const ResultParams& result) {
    const catalog::LevelRecord* level = app.catalog.levels.find(*result.mapID, result.isElite);
    if (!result.won || !level) {
        return {};
    }
    const int extraRolls = isChallenge(battleKindOf(*result.mapID)) ? result.stars - 1 : 0;
    return getFinalDrops(level->drops, app.keep<DropRate>(), app.engine.random(), {.extraRolls = extraRolls});
}

} // namespace

int campaignCoins(catalog::MapId map, bool isElite) {
    // Ordinal 1 pays the base alone, 400 on a normal level; elite ordinal 11 pays 600 + 20 * 10 =
    // 800.
    const CoinCurve& curve = isElite ? eliteCoins : normalCoins;
    return curve.first + curve.perLevel * (map.ordinal() - 1);
}

Settlement settle(App& app, const ResultParams& result) {
    const catalog::MapId map = *result.mapID;
    const BattleKind kind = battleKindOf(map);
    const int coins = result.won && kind == BattleKind::Pve ? campaignCoins(map, result.isElite) : 0;
    const catalog::DropResult drops = rollDrops(app, result);

    GameResult upload{.star = result.stars,
                      .chapter = map.world,
                      .mapLevel = protocol::LevelNumber{map.level},
                      .coins = coins,
                      .diamonds = drops.diamond,
                      .requestId = requestUUID()};
    if (kind == BattleKind::Pve || isChallenge(kind)) {
        upload.actions = catalog::firstCostActions - catalog::actionCost(result.isElite);
        upload.actionUpdate = true;
    }
    if (result.won && isChallenge(kind)) {
        upload.type = kind == BattleKind::Tower ? GameResult::towerWon : GameResult::bossWon;
    }
    if (!drops.items.empty()) {
        attachCredited(upload, app.serverData, catalog::creditItems(app.serverData, drops.items));
    }
    return {coins, drops, upload};
}

protocol::PvpResult pvpResultOf(const ResultParams& result, const GameResult& upload) {
    using protocol::PvpType;
    // Throws when the battle carried no enemy data, so this is for fights against players alone.
    const EnemyPlayerData& enemy = result.enemyPlayerData.value();
    protocol::PvpResult fight{
        .result = result.won ? 1 : 0, .pvpType = static_cast<PvpType>(result.mapID->level), .uploadResult = upload};
    if (fight.pvpType == PvpType::Expedition) {
        fight.section = enemy.section;
    } else {
        fight.againstId = enemy.against.playerId;
    }
    if (result.won && fight.pvpType == PvpType::Mine) {
        fight.mineralCoins = enemy.against.coins;
        // The field is left untouched, not written as zero, when the mine has no diamonds.
        if (const int diamonds = lootedDiamonds(enemy.against); diamonds > 0) {
            fight.mineralDiamond = diamonds;
        }
    }
    return fight;
}

int lootedDiamonds(const Against& mine) {
    return mine.diamond > 0 ? 1 : 0;
}

} // namespace torvane
