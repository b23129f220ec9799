#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/MenuLoadingParams.h"

namespace torvane {

/// A glimpse of the loading screen on the way to another menu.
class SceneMenuLoading final : public OriginalScene {
public:
    SceneMenuLoading(App& app, MenuLoadingParams next) : OriginalScene(app, "LoadingUI"), next_(std::move(next)) {}

private:
    void createUI() override;
    void didShow() override;

    MenuLoadingParams next_;
};

} // namespace torvane
