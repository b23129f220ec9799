#pragma once

#include "catalog/CastleCatalog.h"
#include "catalog/GameData.h"
#include "catalog/HeroCatalog.h"
#include "catalog/ItemCatalog.h"
#include "catalog/LevelCatalog.h"
#include "catalog/MenuTables.h"
#include "catalog/MonsterCatalog.h"
#include "catalog/ProductCatalog.h"
#include "catalog/Rewards.h"
#include "catalog/SoldierCatalog.h"
#include "catalog/TowerCatalog.h"
#include "catalog/UnitId.h"

namespace torvane::catalog {

/// Everything that is fixed about the game, read once. Lookups return copies, and an unknown id gives no record.
struct Catalog {
    /// Reads the folders `catalog` and `levels` of the resources. Throws a FileError that names the file and the entry.
    explicit Catalog(const std::filesystem::path& resources);
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    const ItemCatalog itemList;
    const SoldierCatalog soldierList;
    const HeroCatalog heroList;
    const MonsterCatalog monsterList;
    const BossCatalog bossList;
    const CastleCatalog baseList;
    const TowerCatalog towerList;
    const LevelCatalog levels;
    const MenuTables menus;
    const ProductCatalog iapData;
    const RewardCatalog rewards;
};

} // namespace torvane::catalog
