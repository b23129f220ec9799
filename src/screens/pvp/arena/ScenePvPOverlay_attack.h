#pragma once

#include <optional>

#include "shell/OriginalScene.h"

namespace torvane {

/// Three other players' arena defences, of which the player attacks one or asks for others.
class ScenePvPOverlay_attack final : public OriginalOverlayNew {
public:
    explicit ScenePvPOverlay_attack(App& app) : OriginalOverlayNew(app, "PvPOverlayUI_attack") {}

private:
    void createUI() override;
    void loadOpponents();
    void addCard(const protocol::Opponent& opponent, int index);
    void attack(const protocol::Opponent& opponent, int cardNumber);

    /// Tells the server which opponents have been seen.
    std::optional<int> previousRank_;
};

} // namespace torvane
