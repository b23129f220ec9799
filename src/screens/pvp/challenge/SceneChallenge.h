#pragma once

#include <array>

#include "shell/OriginalScene.h"

namespace torvane {

/// A row of six special levels that open as the player rises, with the attempts that are left today.
class ChallengeBoard : public OriginalSceneNew {
protected:
    struct Mode {
        int world = 0;
        /// The player level that opens each card.
        std::array<int, 6> openingLevels{};
        int protocol::General::*attemptsLeft = nullptr;
        const char* titleKey = nullptr;
    };

    ChallengeBoard(App& app, const Mode& mode) : OriginalSceneNew(app, "ChallengeUI"), mode_(mode) {}

private:
    void createUI() override;
    void refreshScene() override;
    void setUpCard(Group& card, int level);
    void choose(int level);

    Mode mode_;
};

/// The tower push.
class SceneChallenge final : public ChallengeBoard {
public:
    explicit SceneChallenge(App& app);
};

/// The boss rush.
class SceneBossChallenge final : public ChallengeBoard {
public:
    explicit SceneBossChallenge(App& app);
};

} // namespace torvane
