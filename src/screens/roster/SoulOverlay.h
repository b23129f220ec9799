#pragma once

#include <optional>

#include "shell/OriginalScene.h"
#include "shell/params/RosterParams.h"

namespace torvane {

/// What one more advancement would give a soldier, a hero or a piece, and the levels in which its soul gems drop. It
/// spends nothing and sends nothing.
class SoulOverlay final : public OriginalOverlayNew {
public:
    SoulOverlay(App& app, SoulParams params)
        : OriginalOverlayNew(app, "SoldiersUI_overlay_power"), params_(std::move(params)) {}

private:
    void createUI() override;
    void compare(SoldierSoul soldier);
    void compare(HeroSoul hero);
    void compare(catalog::ItemId item);
    void showGems(const std::string& owner, int held, std::optional<int> needed);

    SoulParams params_;
};

} // namespace torvane
