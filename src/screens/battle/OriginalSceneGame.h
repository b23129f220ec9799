#pragma once

#include <optional>

#include "battle/Battle.h"
#include "screens/battle/BattleCamera.h"
#include "screens/battle/BattleField.h"
#include "screens/battle/BattleHud.h"
#include "screens/battle/BattlePresenter.h"
#include "screens/battle/HeroControl.h"
#include "shell/OriginalScene.h"
#include "shell/params/BattleParams.h"

namespace torvane {

/// The scene of every battle. It puts the fight, the camera and the HUD together, pauses them and sees the battle to
/// its end. As it stands it is `SceneGame`, a level of the campaign; a variant replaces `createUI`, taking the steps
/// that it needs, and adds its own rules in `updateScript`.
class OriginalSceneGame : public OriginalScene {
public:
    OriginalSceneGame(App& app, BattleParams battleParams) : OriginalScene(app), params(std::move(battleParams)) {}

    const BattleParams params;

    battle::Battle& battle() const { return *battle_; }
    BattleCamera& camera() const { return *camera_; }
    BattleHud& hud() const { return *hud_; }
    BattleField& field() { return field_.value(); }
    HeroControl& control() { return control_.value(); }

    void pause();
    void resume();
    /// A dialogue over the paused battle, unless the battle is decided.
    void showStory(const catalog::Dialogue& story);
    /// The story or the pause overlay has closed.
    void refreshScene() override;

protected:
    void createUI() override;
    /// Every frame in which the battle is not paused, after the scene's own work.
    virtual void updateScript() {}
    /// Every phase of a touch that began on the battlefield, wherever it goes. Unless overridden, it steers the hero.
    virtual void clickScreen(const Touch& touch) { control().clickScreen(touch); }

    /// All the steps below, for a level that is played as the campaign's are.
    void createLevel();

    /// The first step: the scenery, the HUD, and the fight with these missions and all that stands on the field.
    void createSceneBG(const std::vector<catalog::Mission>& missions);
    /// The level's own hero if it has one, else the player's of this kind. The camera follows it.
    battle::Hero& createMainHero(const std::string& heroName, std::optional<double> x = {});
    void initMapMonster();
    /// The edge arrows, the pause button, auto-run, which starts switched on, and the clocks of the mode.
    void createControlUI();
    void createFoodUI(const std::vector<SoldierPair>& team);
    void createSkillUI();

    /// The record that gives the mode, the missions and the results.
    const catalog::LevelRecord& level() const { return recordOf(params.map); }

private:
    void didShow() final;
    void update() final;
    void destroyUI() final;

    /// The map that gives the battlefield, the waves, the preset hero and the new monsters.
    catalog::MapId mapId() const { return params.changeMap.value_or(params.map); }
    const catalog::LevelRecord& recordOf(catalog::MapId map) const;
    void addTouchArea();
    void spawnEnemy(const catalog::SpawnEntry& entry);
    void spawnSoldier(const catalog::SpawnEntry& entry);
    void showPauseOverlay();
    void showGameStartEvent(const std::string& monster);
    void followHero();
    void gameOver(battle::Outcome outcome);
    void showMissionResult();

    BattleCamera* camera_ = nullptr;
    BattleHud* hud_ = nullptr;
    battle::Battle* battle_ = nullptr;
    std::optional<BattlePresenter> presenter_;
    std::optional<BattleField> field_;
    std::optional<HeroControl> control_;
    bool isEndHandled_ = false;
    /// Whether the HUD was shown before the story that is open hid it.
    std::optional<bool> hudBeforeStory_;
};

/// A step of the story event, in which the level's own hero fights alone.
class SceneGame_SpecialEvent final : public OriginalSceneGame {
public:
    using OriginalSceneGame::OriginalSceneGame;

private:
    void createUI() override;
};

} // namespace torvane
