#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// Shows off the bonus of the first purchase, and leads to the store.
class SceneFirstRecharge final : public OriginalOverlayNew {
public:
    explicit SceneFirstRecharge(App& app) : OriginalOverlayNew(app, "FirstRechargeGift") {}

private:
    void createUI() override;
};

} // namespace torvane
