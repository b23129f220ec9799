#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// A window with one long text of rules, which scrolls.
class RulesOverlay : public OriginalOverlayNew {
public:
    RulesOverlay(App& app, std::string textKey)
        : OriginalOverlayNew(app, "PvPOverlayUI_rule"), textKey_(std::move(textKey)) {}

private:
    void createUI() override;

    std::string textKey_;
};

} // namespace torvane
