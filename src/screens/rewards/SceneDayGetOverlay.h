#pragma once

#include "protocol/Reward.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// Shows the reward that today's sign-in gave.
class SceneDayGetOverlay final : public OriginalOverlayNew {
public:
    SceneDayGetOverlay(App& app, protocol::RewardItem reward)
        : OriginalOverlayNew(app, "DayGetUI_overlay"), reward_(std::move(reward)) {}

private:
    void createUI() override;

    protocol::RewardItem reward_;
};

} // namespace torvane
