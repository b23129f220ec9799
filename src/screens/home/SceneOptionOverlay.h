#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// The choice of language. Choosing another one builds the main menu again.
class SceneOptionOverlay final : public OriginalOverlayNew {
public:
    explicit SceneOptionOverlay(App& app) : OriginalOverlayNew(app, "OptionUI") {}

private:
    double backdropOpacity() const override;
    void createUI() override;
    void didShow() override;
    void didHide(OriginalScene& /*beneath*/) override {}
};

} // namespace torvane
