#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"

namespace torvane {

/// After a win: the level's missions slide in one by one and are marked, and each that was met is a star.
class SceneMissionResultOverlay final : public OriginalOverlay {
public:
    SceneMissionResultOverlay(App& app, MissionCheckParams params)
        : OriginalOverlay(app, "missionResultUI"), params_(std::move(params)) {}

private:
    void createUI() override;
    void slideIn(size_t mission);
    void mark(size_t mission);
    void showResult();
    Group& row(size_t mission) const;

    MissionCheckParams params_;
    int stars_ = 0;
};

} // namespace torvane
