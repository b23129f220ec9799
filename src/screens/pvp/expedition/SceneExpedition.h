#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// The idle squad, which earns coins by the hour and hands them out at every touch. No other screen leads here.
class SceneExpedition final : public OriginalSceneNew {
public:
    explicit SceneExpedition(App& app) : OriginalSceneNew(app, "ExpeditionUI") {}

private:
    void createUI() override;

    /// Each fetches its record if the mirror lacks it, and goes on to the next.
    void loadTeam();
    void loadHeroes();
    void loadSoldiers();
    void showSquad();
};

} // namespace torvane
