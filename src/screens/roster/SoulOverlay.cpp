/*
 * Compares a soldier, a hero or a piece as it is now with the same one after an advancement, and
 * lists where its soul gems drop. createUI hands the subject to the compare overload for its type.
 * Each overload gets a record for before and one for after, fills the two columns from them and
 * ends in showGems, which draws the gem count and the drop places.
 */
#include "screens/roster/SoulOverlay.h"

#include "catalog/UnitId.h"
#include "shell/RosterBoards.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr Vec2 firstTile{70, 78};
constexpr double tileSpacing = 150;

/// Gives a column of the comparison another icon.
void replaceIcon(Group& column, Node& icon) {
    Node& old = column.get("icon");
    // The scale is taken over first, while the old icon is still in place to be read.
    icon.setScale(old.xScale);
    ui::replaceNode(old, icon);
}

} // namespace

void SoulOverlay::createUI() {
    label("top.label").setText(text(params_.titleKey));
    onClick("btn_close", [this] { close(); });
    // The overload is chosen by the type that the variant holds, so a new kind of subject needs a
    // compare of its own.
    std::visit([this](auto subject) { compare(subject); }, params_.subject);
}

void SoulOverlay::compare(SoldierSoul soldier) {
    const std::string name = catalog::soldierName(soldier.type);
    const protocol::SoldierProgress* found = app.serverData.soldiers.find(soldier.type);
    // A soldier without a progress record is compared as a default one.
    const protocol::SoldierProgress own = found ? *found : protocol::SoldierProgress();
    const catalog::SoldierCatalog& soldiers = app.catalog.soldierList;
    // Only the soul level differs between the two records. The soldier's level stays the same,
    // with 0 raised to 1 so that a locked soldier has a record to show.
    const auto at = [&](int soulLevel) {
        return soldiers.getSoldierInfo(app.serverData, name, std::max(own.level, 1), soulLevel).value();
    };
    Group& columns = addComparison(app, group("comparison"), at(own.soulLevel), at(own.soulLevel + 1));
    for (const bool isNext : {false, true}) {
        replaceIcon(columns.get<Group>(isNext ? "s2" : "s1"),
                    icons::createAvatarItemWithoutData(app, columns, name,
                                                       {.lock = true, .levelTag = true, .nextSoul = isNext}));
    }
    showGems(name, own.soulGem, soldiers.getSoulNum(name, own.soulLevel + 1));
}

void SoulOverlay::compare(HeroSoul hero) {
    const std::string name = catalog::heroName(hero.heroType);
    const auto before = app.catalog.heroList.getHeroAllInfo(app.serverData, name).value();
    const auto after = app.catalog.heroList.getHeroAllInfo(app.serverData, name, true).value();
    addComparison(app, group("comparison"), before, after);
    // The hero's record already carries both gem counts, so no separate look-up of the need is
    // made here.
    showGems(name, before.soulGem, before.soulGemMax);
}

void SoulOverlay::compare(catalog::ItemId item) {
    const auto before = app.catalog.itemList.getItemInfo(app.serverData, item).value();
    const auto after = app.catalog.itemList.getItemInfo(app.serverData, item, before.level + 1).value();
    Group& columns = addComparison(app, group("comparison"), before, after);
    replaceIcon(columns.get<Group>("s1"), icons::createEquipItemByData(app, columns, item));
    replaceIcon(columns.get<Group>("s2"), icons::createEquipItemByData(app, columns, item, {.soulLevel = after.level}));
    // The list of needs is indexed by the present level: at level 2, soul[2] is what the step to
    // level 3 takes. At maxStarLevel no need is passed and the label ends in "--".
    showGems(before.icon, before.soulNum,
             before.level < catalog::maxStarLevel ? std::optional(before.soul[before.level]) : std::nullopt);
}

void SoulOverlay::showGems(const std::string& owner, int held, std::optional<int> needed) {
    // One id, derived from the owner's name, finds both the gem's picture and the levels that drop
    // it.
    const std::string soulId = catalog::soulIdOf(owner);
    node<Image>("getFunc.gem").setFrame(app.ui.atlas(icons::itemAtlas).frame(soulId));
    label("getFunc.label2").setText(fmt::format("{}/{}", held, needed ? std::to_string(*needed) : "--"));

    Group& places = ui::newScrollView(node("scollview"), {}, true).content();
    Vec2 position = firstTile;
    for (const catalog::DropPlace& place : app.catalog.levels.findItems(soulId)) {
        // Tiles run in a single row, at x 70, 220, 370 and so on.
        Group& tile = build(places, "place", position);
        position.x += tileSpacing;
        tile.get<ui::Label>("label1").setText(text("soul_map", place.map.world));
        tile.get<ui::Label>("label2").setText(text("soul_smap", place.map.level));
        tile.get<Image>("icon").setFrame(atlas().frame(place.isElite ? "jingying" : "putong"));
        // A tile keeps its lock and takes no taps unless the server data has that section for the
        // same difficulty.
        if (app.serverData.section(place.map.world, place.map.level, place.isElite)) {
            tile.get("image_lock").isVisible = false;
            // The place is captured by value because the tap comes after the loop's reference has
            // gone.
            onTap(tile, [this, place] {
                app.scenes.chosen.isElite = false;
                app.scenes.gotoScene("SceneMap", MapParams{place.map.world, place.map.level, place.isElite});
            });
        }
    }
}

} // namespace torvane
