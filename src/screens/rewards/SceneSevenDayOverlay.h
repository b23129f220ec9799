#pragma once

#include "catalog/Rewards.h"
#include "shell/OriginalScene.h"

namespace torvane {

class ScrollView;

/// The gifts of a new player's first seven days, a row for each.
class SceneSevenDayOverlay final : public OriginalOverlayNew {
public:
    explicit SceneSevenDayOverlay(App& app) : OriginalOverlayNew(app, "SevenDayUI") {}

    /// Builds the rows anew.
    void refreshScene() override;

private:
    void createUI() override;
    /// Days count from 1.
    void addRow(int day, const catalog::Gift& gift, double y);
    void addThirdReward(Group& place, const catalog::Gift& gift);
    int dayAtTop() const;
    void claim(int day, const catalog::Gift& gift);

    ScrollView* list_ = nullptr;
};

} // namespace torvane
