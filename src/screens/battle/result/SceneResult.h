#pragma once

#include "protocol/GameResult.h"
#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"

namespace torvane {

class ResultBoard;

/// Follows every battle: it settles the rewards, reports them to the server, presents them and leads on.
class SceneResult final : public OriginalSceneNew {
public:
    SceneResult(App& app, ResultParams result);

private:
    void createUI() override;
    /// The tutorial waits for the server's reply: after a loss its step must not be shown, and so counted, at all.
    void didShow() override {}
    void destroyUI() override;
    void wireButtons();
    std::string_view onwardCaption() const;
    void goOnward();

    void upload(const protocol::GameResult& body);
    void uploadLevel(const protocol::GameResult& body);
    void showReply(const protocol::GameResultReply& reply);
    /// The soldier that this battle frees, if any.
    std::optional<int> rewardSoldier() const;

    ResultParams result_;
    catalog::MapId map_;
    catalog::BattleKind kind_;
    ResultBoard* board_ = nullptr;
    bool unlocksSoldier_ = false;
};

} // namespace torvane
