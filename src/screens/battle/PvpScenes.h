#pragma once

#include "screens/battle/FrontLineCamera.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane {

/// A battle against another player's stored team. Each side's soldiers come in three timed squads, there is neither
/// food nor pause, and the battle is lost when the clock runs out.
class PvpScene : public OriginalSceneGame {
public:
    using OriginalSceneGame::OriginalSceneGame;

protected:
    /// Makes the heroes, sets the camera and builds what controls the mode has.
    virtual void createSides() = 0;
    virtual int clockSeconds() const;

    battle::Hero& createOwnHero(double x);
    void createEnemyHero(double x, double leftBound);
    /// Whether all three squads of a side have come, and nobody of that side is left.
    bool isWipedOut(catalog::Side side) const;

private:
    void createUI() final;
    void releaseSquad(size_t index);

    size_t squadsReleased_ = 0;
};

/// A battle in which the player only watches and moves the camera. The side that is wiped out loses.
class WatchedPvpScene : public PvpScene {
public:
    using PvpScene::PvpScene;

protected:
    void createSides() override;

private:
    void updateScript() final;
    void clickScreen(const Touch& touch) final { frontLine_->clickScreenInPVP(touch); }

    std::optional<FrontLineCamera> frontLine_;
};

/// Two defence teams with their heroes, who fight by themselves.
class SceneGame_PVP_Arena final : public WatchedPvpScene {
public:
    using WatchedPvpScene::WatchedPvpScene;

private:
    void createSides() override;
};

/// One squad on each side, and no heroes.
class SceneGame_PVP_Mine final : public WatchedPvpScene {
public:
    using WatchedPvpScene::WatchedPvpScene;

private:
    int clockSeconds() const override;
};

/// The player leads the hero against a team, its tower and its castle, all of which must fall.
class SceneGame_PVP_Expedition final : public PvpScene {
public:
    using PvpScene::PvpScene;

private:
    void createSides() override;
    void updateScript() override;
};

} // namespace torvane
