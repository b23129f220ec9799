#pragma once

#include "screens/store/VipScene.h"

namespace torvane {

/// A page for each VIP level, with its privileges and its lucky bag.
class SceneVipDetail final : public VipScene {
public:
    explicit SceneVipDetail(App& app) : VipScene(app, "VipDetailUI") {}

private:
    void createUI() override;
    void fillPage(Group& page, int level);
    void fillBag(Group& bag, int level);
};

} // namespace torvane
