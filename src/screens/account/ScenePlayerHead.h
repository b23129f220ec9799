#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// The grid of avatars. A tap saves one and closes it.
class ScenePlayerHead final : public OriginalOverlayNew {
public:
    explicit ScenePlayerHead(App& app) : OriginalOverlayNew(app, "player_headUI") {}

private:
    void createUI() override;
    void save(const std::string& profile);
    void showPopup_retry(Action retry) override;

    /// A second success would close the profile card as well.
    bool isSaving_ = false;
};

} // namespace torvane
