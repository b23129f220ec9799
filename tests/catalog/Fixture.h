#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "catalog/Catalog.h"
#include "protocol/Progress.h"

namespace torvane::catalog {

/// The game's own data, and a player who has every record but owns nothing.
class CatalogTest : public testing::Test {
protected:
    CatalogTest() {
        for (int type = 1; type <= heroCount; ++type) {
            player.heroes.emplace_back().heroType = type;
        }
        for (int type = 1; type <= soldierCount; ++type) {
            player.soldiers.soldierList.emplace_back().type = type;
        }
        player.equipment = protocol::serverEquipmentToLocal({}, player.general);
    }

    const Catalog catalog{resourceDirectory()};
    protocol::Progress player;
};

} // namespace torvane::catalog
