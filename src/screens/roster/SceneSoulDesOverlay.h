#pragma once

#include "protocol/Reward.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// A reward's icon over its description.
class SceneSoulDesOverlay final : public OriginalOverlayNew {
public:
    SceneSoulDesOverlay(App& app, protocol::RewardItem item)
        : OriginalOverlayNew(app, "Soul_Des_overlay"), item_(std::move(item)) {}

private:
    void createUI() override;

    protocol::RewardItem item_;
};

} // namespace torvane
