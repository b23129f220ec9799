#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"

namespace torvane {

/// Announces the soldier that a won level has freed.
class SceneUnlockSoldier final : public OriginalOverlayNew {
public:
    SceneUnlockSoldier(App& app, UnlockSoldierParams params)
        : OriginalOverlayNew(app, "Result_unlockSoldierUI"), type_(params.type) {}

private:
    void createUI() override;
    void didShow() override;

    int type_;
};

} // namespace torvane
