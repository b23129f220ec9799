#pragma once

#include <vector>

#include "shell/OriginalScene.h"

namespace torvane {

/// Three other players' mines, of which the player raids one or asks for others.
class SceneMine_attack final : public OriginalOverlayNew {
public:
    explicit SceneMine_attack(App& app) : OriginalOverlayNew(app, "PvPOverlayUI_attack") {}

private:
    void createUI() override;
    void loadOpponents();
    void addCard(const protocol::Opponent& opponent, int index);
    void showDefenders(Group& card, const std::vector<protocol::TeamSoldier>& soldiers);
    void attack(const protocol::Opponent& opponent, int cardNumber);

    /// The owners of the mines on show, whom the server is not to offer again.
    std::vector<protocol::Id> previousIds_;
};

} // namespace torvane
