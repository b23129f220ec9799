#pragma once

#include "screens/pvp/teams/TeamEditor.h"

namespace torvane {

/// Edits the arena's defence as four waves, of which a castle skill opens more, and offers a drill against it. No other
/// screen leads here.
class ScenePvPDefend final : public TeamEditor {
public:
    explicit ScenePvPDefend(App& app);

    void refreshScene() override { drawHero(); }

private:
    void createUI() override;
    Node& slot(int place) const override;
    void drawFigures() override;
    void refuse(TeamDraft::Refusal /*reason*/) override {}

    void fill();
    void addWaveButtons(int skillLevel);
    void drawHero();
    void startDrill();

    bool isFilled_ = false;
    /// The faces of the open waves' buttons.
    std::vector<Group*> openWaves_;
};

} // namespace torvane
