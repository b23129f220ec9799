#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/RewardBag.h"

namespace torvane {

template <class Reply>
class Request;

/// box_rewards: shows what the player has just received. A touch anywhere closes it, and that finishes the transaction
/// that led here.
class RewardBox final : public OriginalOverlayNew {
public:
    RewardBox(App& app, RewardBag bag);

private:
    void createUI() override;
    void didShow() override;
    void destroyUI() override;

    void showVipStep(int level);
    void addRewards(Group& row);
    void presentHero(int heroType);
    void dismiss();
    void closeAfter(Request<protocol::ProgressUpdate> request);
    void showNextLater();

    RewardBag bag_;
    int session_;
    Handle<Node> cover_;
    bool isDismissed_ = false;
};

} // namespace torvane
