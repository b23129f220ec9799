#pragma once

#include "shell/OriginalScene.h"

namespace torvane {

/// iapOverlay.
struct IapParams {
    /// "coin" opens the second tab, anything else the first.
    std::string wanted = "coin";
};

/// An earlier shop of two lists, whose only working offer trades diamonds for coins. No screen opens it.
class IapOverlay final : public OriginalOverlay {
public:
    IapOverlay(App& app, IapParams params) : OriginalOverlay(app, "iapUI"), params_(std::move(params)) {}

private:
    void createUI() override;
    void addList(Group& page, std::string_view icon);
    void trade();
    void openTab(size_t chosen);

    IapParams params_;
};

} // namespace torvane
