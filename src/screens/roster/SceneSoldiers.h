#pragma once

#include <map>
#include <optional>

#include "catalog/SoldierCatalog.h"
#include "shell/OriginalScene.h"

namespace torvane {

class SoldierPanel;

/// The soldier roster: every soldier by class, and a panel in which the chosen one is unlocked, levelled and advanced.
/// Each change goes into the mirror first, and then to the server. Soldiers are known here by their type.
class SceneSoldiers final : public OriginalSceneNew {
public:
    explicit SceneSoldiers(App& app) : OriginalSceneNew(app, "SoldiersUI") {}

private:
    void createUI() override;
    void fill();
    /// Gives the number of rows that the class takes.
    int addClass(Group& list, catalog::SolderAttackType kind, double y);
    void addTile(Group& list, int type, Vec2 position);

    void select(int type);
    void redraw();

    void showDetails();
    void pressLevelButton();
    void levelStep(int type);
    void raise(int type);
    void advance(int gemsLeft);
    void save(std::optional<protocol::Team> team, Action onSaved = {});

    /// Null when the mirror has no such record.
    protocol::SoldierProgress* own(int type) const;
    protocol::TeamSoldier* teamMember(int type) const;
    /// The soldier as the player has it, at level 1 while it is locked.
    catalog::SoldierRecord recordOf(int type) const;

    std::map<int, Handle<Group>> tiles_;
    Handle<SoldierPanel> panel_;
    int selected_ = 0;
};

} // namespace torvane
