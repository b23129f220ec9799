#pragma once

#include "screens/pvp/teams/TeamEditor.h"

namespace torvane {

/// Edits the one row of soldiers that guards the player's mine and raids those of others.
class SceneMine_defend final : public TeamEditor {
public:
    explicit SceneMine_defend(App& app);

    bool getChange() const override { return isChanged(); }
    void doBackSave() override { save(); }

private:
    void createUI() override;
    Node& slot(int place) const override;
    void drawFigures() override;
    void pickLocked() override;
    void store(protocol::Team& record) const override;
};

} // namespace torvane
