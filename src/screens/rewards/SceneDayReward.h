#pragma once

#include "protocol/Reward.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// The month's sign-in calendar, from which one reward is claimed each day.
class SceneDayReward final : public OriginalSceneNew {
public:
    explicit SceneDayReward(App& app) : OriginalSceneNew(app, "DayRewardUI") {}

private:
    void createUI() override;
    void drawCalendar();
    /// Days count from 1.
    void addTile(int day, const protocol::SignDay& reward, Vec2 position);
    void claim(int day, const protocol::SignDay& reward);
};

} // namespace torvane
