#pragma once

#include <string>
#include <variant>

#include "catalog/ItemId.h"

namespace torvane {

/// SceneHeroDetail, which is entered through SceneMenuLoading. The soldier and equipment screens take no parameters:
/// they open on the scene wrapper's chosen soldier and item.
struct HeroDetailParams {
    int heroType = 1;
};

/// SceneItemOverlay: the piece that a hero wears in a slot, of quality 0 when the slot is empty.
struct SlotParams {
    catalog::ItemId worn;
};

struct SoldierSoul {
    int type = 1;
};

struct HeroSoul {
    int heroType = 1;
};

/// Something that is advanced with soul gems.
using SoulSubject = std::variant<SoldierSoul, HeroSoul, catalog::ItemId>;

/// SceneSoldier_advanced, SceneHero_advanced and SceneItems_advanced.
struct SoulParams {
    SoulSubject subject;
    std::string titleKey = "soul_title";
};

} // namespace torvane
