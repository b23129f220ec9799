#pragma once

#include "catalog/ItemCatalog.h"
#include "shell/OriginalScene.h"

namespace torvane {

class ItemGrids;
class SoulBar;

/// The equipment screen: every piece of the game, and a panel in which the chosen one is made from its soul gems,
/// upgraded, advanced and equipped. Each change goes into the mirror first, and then to the server.
class SceneItems final : public OriginalSceneNew {
public:
    explicit SceneItems(App& app) : OriginalSceneNew(app, "ItemUI") {}

private:
    void createUI() override;
    void load();

    void select(catalog::ItemId id);
    void drawStats();
    void drawSoul();
    void drawState(bool isWorn);

    void levelUp();
    void spendGems(int gemsLeft);
    void equip();
    void save(const protocol::EquipmentList& slots, Action onSaved = {});
    protocol::EquipmentPiece& piece(catalog::ItemId id) const;

    Handle<ItemGrids> grids_;
    Handle<SoulBar> soulBar_;
    /// The chosen piece as the panel shows it.
    catalog::ItemRecord item_;
};

} // namespace torvane
