#pragma once

#include <optional>
#include <string_view>

#include "battle/buildings/Barrier.h"
#include "battle/buildings/Castle.h"
#include "battle/buildings/Ship.h"
#include "battle/buildings/Tower.h"
#include "battle/heroes/Hero.h"
#include "catalog/CastleLevels.h"

/// Puts roles on the battlefield, in their layers and ready to fight. An id that names no record is logged and gives
/// null. A soldier or monster that is not a melee fighter stops 240 points short of the forward bound it is given.
namespace torvane::battle {

/// At the player's soul level of that soldier.
Unit* createSoldier(Battle& battle, std::string_view name, int level, double x, Bounds bounds);

/// "monster12_level7", "monsterS4_level9_soul3" or "boss2_level5". A boss is numbered for the wave triggers.
Unit* createEnemy(Battle& battle, std::string_view id, double x, Bounds bounds);

/// A record of the enemy's side makes an opponent's hero, which fights by itself. For the player's own, go on with
/// Battle::setMainHero; for an ally, set `isNPC`.
Hero& createHero(Battle& battle, const catalog::HeroRecord& record, double x, Bounds bounds);

/// "base", "baseEnemy_level<L>", "baseEnemyPVP", each with any "_decorate<word>", or "ship". Only "baseEnemyPVP" reads
/// the opponent's castle levels; the player's come from the progress.
Home* createHome(Battle& battle, std::string_view id, double x,
                 const catalog::CastleLevels& opponent = catalog::CastleLevels());

/// "tower", "towerEnemyPVP" or "towerEnemy_<kind>_level<L>". An enemy tower is numbered for the wave triggers. One of
/// the campaign's that is toughened by `hpFactor` drops nothing.
Tower* createTower(Battle& battle, std::string_view id, double x,
                   const catalog::CastleLevels& opponent = catalog::CastleLevels(), double hpFactor = 1);

/// "barrier" or "barrierEnemy", each with any "_level<L>", or "barrierPVPEnemy".
Barrier& createBarrier(Battle& battle, std::string_view id, double x,
                       const catalog::CastleLevels& opponent = catalog::CastleLevels());

} // namespace torvane::battle
