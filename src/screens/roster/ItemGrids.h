#pragma once

#include <functional>
#include <vector>

#include "catalog/ItemId.h"
#include "engine/Node.h"

namespace torvane {

class App;

/// The tiles of the equipment screen, under five tabs: all pieces, and those of each hero.
class ItemGrids final : public Group {
public:
    ItemGrids(Engine& engine, App& app, std::function<void(catalog::ItemId)> select);

    /// Draws from the mirror the tiles of every piece, or those of one hero's slot.
    void drawAll();
    void drawSlot(catalog::ItemId id);
    void mark(catalog::ItemId id);

private:
    struct Tile {
        catalog::ItemId id;
        Handle<Group> view;
    };
    struct Tab {
        Handle<Group> button;
        Handle<Group> list;
        Handle<Node> mark;
        std::vector<Tile> tiles;
    };

    /// Without a hero (0) it holds every piece.
    void addTab(int heroType);
    void addTiles(Tab& tab, Group& grid, int heroType);
    void showTab(size_t index);
    void draw(const Tile& tile) const;

    App& app_;
    std::function<void(catalog::ItemId)> select_;
    std::vector<Tab> tabs_;
};

} // namespace torvane
