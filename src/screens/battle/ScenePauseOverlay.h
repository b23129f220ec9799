#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// The menu of a paused battle. The battle goes on once it has faded away.
class ScenePauseOverlay final : public OriginalOverlay {
public:
    explicit ScenePauseOverlay(App& app) : OriginalOverlay(app, "pauseUI") {}

private:
    void createUI() override;
    void didShow() override {}
    void abandon();
};

} // namespace torvane
