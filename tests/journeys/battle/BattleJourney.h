#pragma once

#include "base/Strings.h"
#include "dev/driver/ScriptedPlayer.h"
#include "journeys/Journey.h"
#include "screens/battle/OriginalSceneGame.h"

namespace torvane::dev {

/// A game in which the screens that a battle opens are replaced by blank ones, which keep what they were given.
class BattleJourney : public testing::Test {
protected:
    explicit BattleJourney(SampleStage account = SampleStage::Start, Vec2 contentSize = {960, 640})
        : game({.account = account, .scene = blankScene, .contentSize = contentSize}) {
        standIn("SceneResult", result);
        standIn("SceneMissionResultOverlay", missionCheck);
        standIn("SceneStoryOverlay", story);
    }

    void enter(catalog::MapId map, std::vector<SoldierPair> soldiers = {{"soldier1"}}) {
        game.gotoScene("SceneGame", BattleParams{.map = map, .soldiers = std::move(soldiers)});
    }
    /// Lets the battle's clock, which a pause stops, reach a time.
    void playTo(double ms) {
        // The second argument limits the wait to twice the time, so a battle that stays paused
        // does not hang the test.
        game.waitUntil([&] { return battle().timeMs() >= ms; }, 2 * ms);
    }
    /// How long it takes for something to happen.
    double msUntil(const std::function<bool()>& isDone) {
        // Measured on the engine's clock, which runs on through a pause, unlike the clock of the
        // battle.
        const double start = game.app().engine.timeMs();
        game.waitUntil(isDone, 20'000);
        return game.app().engine.timeMs() - start;
    }
    // A thousand times the remaining hp, to leave enough after whatever the defence takes off.
    static void slay(battle::Role& role) { role.damaged({.amount = role.hp * 1000}); }
    void suspend() {
        game.app().engine.onSystem.emit(SystemEvent::Suspend);
        game.app().engine.onSystem.emit(SystemEvent::Resume);
        game.settle();
    }
    bool hasHeard(std::string_view sound) const {
        return std::ranges::any_of(game.sounds, [&](const std::string& file) { return contains(file, sound); });
    }

    OriginalSceneGame& scene() const { return battleScene(game); }
    battle::Battle& battle() const { return scene().battle(); }
    battle::Hero& hero() const { return *battle().mainHero(); }

    // Tolerance for times found by checking frame by frame: two frames and a millisecond for
    // rounding.
    static constexpr double twoFramesMs = 2 * Engine::frameMs + 1;

    // The three records stand before the game, so they outlive it; the inboxes kept in the app
    // point at them.
    std::optional<ResultParams> result;
    std::optional<MissionCheckParams> missionCheck;
    std::optional<catalog::Dialogue> story;
    Driver game;

private:
    template <class Params>
    struct Inbox {
        explicit Inbox(App&) {}
        std::optional<Params>* given = nullptr;
    };

    template <class Params>
    struct StandIn final : OriginalOverlay {
        StandIn(App& game, Params params) : OriginalOverlay(game) { *app.keep<Inbox<Params>>().given = params; }
    };

    template <class Params>
    void standIn(std::string name, std::optional<Params>& given) {
        game.app().keep<Inbox<Params>>().given = &given;
        game.app().screens.add<StandIn<Params>, Params>(std::move(name));
    }
};

} // namespace torvane::dev
