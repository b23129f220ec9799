#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// The player's profile card, with the way to the avatars, the rename box, the options and the logout.
class ScenePlayerOverlay final : public OriginalOverlayNew {
public:
    explicit ScenePlayerOverlay(App& app) : OriginalOverlayNew(app, "playerOverlayUI") {}

private:
    void createUI() override;
    void didShow() override {}

    void opensOverlay(std::string_view button, std::string event, std::string overlay);
    void showExperience();
    void logOut();
};

} // namespace torvane
