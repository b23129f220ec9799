/*
 * Loads all the fixed game data from the resource folder. Members are built in the order Catalog.h
 * declares them, so itemList must stay ahead of heroList, soldierList ahead of monsterList, and
 * heroList ahead of levels.
 */
#include "catalog/Catalog.h"

namespace torvane::catalog {

Catalog::Catalog(const std::filesystem::path& resources)
    : itemList(resources / "catalog/equipment.json"),
      soldierList(resources / "catalog/soldiers.json"),
      heroList(resources / "catalog/heroes.json", itemList),
      monsterList(resources / "catalog/monsters.json", soldierList),
      bossList(resources / "catalog/bosses.json"),
      baseList(resources / "catalog/castles.json"),
      towerList(resources / "catalog/towers.json"),
      levels(resources / "levels", heroList),
      menus(resources / "catalog/menus.json"),
      iapData(resources / "catalog/products.json"),
      rewards(RewardCatalog::load(resources / "catalog/rewards.json")) {}

} // namespace torvane::catalog
