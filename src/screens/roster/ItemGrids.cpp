/*
 * Lays out a grid of equipment tiles for each tab and draws them from the mirror. Tab 0 holds
 * every hero's pieces and tab n those of hero n, so each piece has two tiles, and drawing or
 * marking walks all tabs, hidden ones included. Tabs and tiles are created once, in the
 * constructor; later calls redraw what is inside a tile, move the marks or switch the visible
 * list. A tap passes the tile's id to the select callback.
 */
#include "screens/roster/ItemGrids.h"

#include "catalog/UnitId.h"
#include "screens/roster/RosterParts.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr std::string_view layout = "ItemUI";
constexpr int tilesPerRow = 4;
constexpr Vec2 firstTile{62, 56};
constexpr double tileSpacing = 110;
constexpr double tabSpacing = 96;
constexpr double markScale = 1.1;

} // namespace

ItemGrids::ItemGrids(Engine& engine, App& app, std::function<void(catalog::ItemId)> select)
    : Group(engine), app_(app), select_(std::move(select)) {
    app.ui.layouts.buildInto(*this, layout, "grids");
    for (int heroType = 0; heroType <= protocol::heroCount; ++heroType) {
        addTab(heroType);
    }
    // Only the first tab's tiles are registered, which covers each piece once; the hero tabs
    // repeat the same ids.
    for (const Tile& tile : tabs_.front().tiles) {
        app.help.addBtn(*tile.view, tile.id.text(), [this, id = tile.id] { select_(id); });
    }
    showTab(0);
    drawAll();
}

void ItemGrids::addTab(int heroType) {
    const std::string name = heroType == 0 ? "all" : catalog::heroName(heroType);
    Group& button = app_.ui.layouts.build(get<Group>("tabs"), layout, "tab");
    button.name = name + "btn";
    button.y = heroType * tabSpacing;
    button.get<ui::Label>("caption").setText(app_.language[heroType == 0 ? "hero_all" : name]);
    if (heroType > 0) {
        button.get<Image>("icon").setFrame(app_.ui.atlas(icons::itemAtlas).frame("s_" + name));
    }
    app_.ui.onClick(button.get<ui::Button>("btn_heroBtn"), [this, heroType] { showTab(heroType); });

    ScrollView& list = addList(get<Group>("scrollTable"));
    list.name = name;
    Tab& tab = tabs_.emplace_back(Tab{.button = button, .list = list});
    for (int owner = 1; owner <= protocol::heroCount; ++owner) {
        if (heroType == 0 || owner == heroType) {
            addTiles(tab, list.content(), owner);
        }
    }
    // The last tile's position plus half a spacing: with two rows, 56 + 110 + 55 = 221.
    list.setScrollHeight(tab.tiles.back().view->y + tileSpacing / 2);
    tab.mark = list.content().add<Image>(app_.ui.atlas(icons::itemAtlas), "choosed");
    tab.mark->name = "choosed";
    tab.mark->setScale(markScale);
    tab.mark->isVisible = false;
    // Behind the tiles, so that their badges stay whole.
    tab.mark->toBack();
}

void ItemGrids::addTiles(Tab& tab, Group& grid, int heroType) {
    for (int type = 1; type <= catalog::equipmentTypeCount; ++type) {
        for (int quality = 1; quality <= catalog::maxQuality; ++quality) {
            const catalog::ItemId id{heroType, type, quality};
            const size_t index = tab.tiles.size();
            // Tiles fill rows of four: index 5 is column 1 of row 1, at (62 + 110, 56 + 110) =
            // (172, 166).
            Group& tile = grid.addAt(firstTile + Vec2(index % tilesPerRow, index / tilesPerRow) * tileSpacing);
            tile.name = id.text();
            torvane::onTap(tile, [this, id] { select_(id); });
            tab.tiles.push_back({id, tile});
        }
    }
}

void ItemGrids::showTab(size_t index) {
    for (const Tab& tab : tabs_) {
        const bool isChosen = &tab == &tabs_[index];
        tab.list->isVisible = isChosen;
        tab.button->get("chosen").isVisible = isChosen;
        tab.button->get("btn_heroBtn").isVisible = !isChosen;
    }
}

void ItemGrids::drawAll() {
    for (const Tab& tab : tabs_) {
        std::ranges::for_each(tab.tiles, [this](const Tile& tile) { draw(tile); });
    }
}

void ItemGrids::drawSlot(catalog::ItemId id) {
    for (const Tab& tab : tabs_) {
        for (const Tile& tile : tab.tiles) {
            // Quality is left out, because wearing one piece takes off the others of its slot, so
            // all their tiles can change.
            if (tile.id.heroType == id.heroType && tile.id.equipmentType == id.equipmentType) {
                draw(tile);
            }
        }
    }
}

void ItemGrids::draw(const Tile& tile) const {
    // Only the contents go; the tile, its tap handler and the mark, which belongs to the grid,
    // stay.
    tile.view->removeChildren();
    const auto& icon = icons::createEquipItemByData(
        app_, *tile.view, tile.id, {.equippedMark = true, .lock = true, .record = ownedPiece(app_, tile.id)});
    // A piece not yet in the bag shows the gems held against those needed at its level: 3 held and
    // 10 needed reads "3/10".
    if (!icon.info.inBag && icon.info.soulNum > 0) {
        Group& gems = app_.ui.layouts.build(*tile.view, layout, "gems");
        gems.name = "gems";
        gems.get<ui::Label>("count").setText(
            fmt::format("{}/{}", icon.info.soulNum, icon.info.soul[icon.info.level - 1]));
    }
    // The corner of a worn piece is taken by its mark.
    if (Node* wornMark = icon.find("e"); wornMark && app_.tips.equipment[tile.id.text()].tips() > 0) {
        // The icon was just rebuilt, so each draw flips from the fresh position instead of undoing
        // the last flip.
        wornMark->y = -wornMark->y;
    }
    app_.tips.refreshOnce(*tile.view, app_.tips.equipment[tile.id.text()].tips());
}

void ItemGrids::mark(catalog::ItemId id) {
    for (const Tab& tab : tabs_) {
        // A tab without an equal id hides its mark, so an id that no tile has clears the marks in
        // all tabs.
        const auto tile = std::ranges::find(tab.tiles, id, &Tile::id);
        tab.mark->isVisible = tile != tab.tiles.end();
        if (tab.mark->isVisible) {
            tab.mark->setPosition(tile->view->position());
        }
    }
}

} // namespace torvane
