#pragma once

#include "screens/battle/scripted/ScriptedScene.h"

namespace torvane {

/// Level 1-1, which stops once to have the player send a soldier.
class SceneGame_T0 final : public ScriptedScene {
public:
    using ScriptedScene::ScriptedScene;

private:
    void createUI() override;
    void pointAtSoldier();
};

/// A level that opens with a staged skirmish, explained on a board, and is then handed over to the player.
class LessonScene : public ScriptedScene {
public:
    using ScriptedScene::ScriptedScene;

protected:
    /// The camera stays with the first soldier.
    std::vector<Actor> soldiers;
    /// Those of the present bout.
    std::vector<Actor> monsters;

    /// Sets the level up with the hero held back and the controls hidden. The script opens with a glide to the first
    /// soldier, after which both sides are let loose and `onRelease` is called.
    void beginLesson(std::string_view textKey, Action onRelease = {});
    void updateScript() override;

    void tell(std::string_view textKey, double delayMs = 0);
    void release();
    /// Calls the soldiers back, each to its own bound.
    void recall(std::initializer_list<double> bounds);
    void healSoldiers();
    /// Whether the second bout, which the soldiers are meant to lose, has ended either way.
    bool isBoutOver() const;
    void handOver(double glideMs, Action onDone = {});

    ui::Label& guidanceText() const { return guidance_->get<ui::Label>("guidanceText"); }

private:
    void holdPlayer(bool isHeld);

    Handle<Group> guidance_;
    bool followsSoldier_ = false;
};

/// Level 1-2: archers beat a slow foe, and fall to one that reaches them.
class SceneGame_T1 final : public LessonScene {
public:
    using LessonScene::LessonScene;

private:
    void createUI() override;
};

/// Level 1-3: pikemen keep melee fighters off, and fall to archers.
class SceneGame_T2 final : public LessonScene {
public:
    using LessonScene::LessonScene;

private:
    void createUI() override;
    void updateScript() override;

    Timer bubbleCd_;
    int bubbleId_ = 0;
    bool isWinning_ = false;
};

/// Level 1-10: a wardweaver holds the line for three archers.
class SceneGame_T3 final : public LessonScene {
public:
    using LessonScene::LessonScene;

private:
    void createUI() override;
};

} // namespace torvane
