#include <span>

#include "LongRun.h"
#include "base/Random.h"
#include "dev/driver/NodeSearch.h"
#include "dev/driver/ScriptedPlayer.h"
#include "dev/shots/Shots.h"
#include "engine/Native.h"
#include "journeys/Journey.h"
#include "screens/battle/OriginalSceneGame.h"

// A player who presses anything, at any moment, on a bad line. Other players: --gtest_random_seed=N, or many with
// --gtest_shuffle --gtest_repeat=N; a longer play at each screen: TORVANE_TOUCHES=600. Each screen must still lead back
// to the menu after it.
namespace torvane::dev {
namespace {

class Monkey {
public:
    Monkey(Driver& game, uint64_t seed, bool hasBadLine) : game_(game), random_(seed), hasBadLine_(hasBadLine) {}

    void act() {
        if (hasBadLine_ && random_.chance(15)) {
            spoilNextReply();
        }
        const Vec2 point = aim();
        const int deed = random_.between(1, 20);
        game_.touch(TouchPhase::Began, point);
        game_.wait(random_.pick(std::array{0, 0, 0, 100, 600}));
        if (deed == 1) {
            game_.touch(TouchPhase::Cancelled, point);
        } else if (deed <= 3) {
            const Vec2 end = anywhere();
            game_.touch(TouchPhase::Moved, end);
            game_.touch(TouchPhase::Ended, end);
        } else {
            game_.touch(TouchPhase::Ended, point);
        }
        if (deed == 4) {
            game_.app().engine.input().type("bob7");
        } else if (deed == 5) {
            game_.app().engine.onSystem.emit(SystemEvent::Suspend);
            game_.app().engine.onSystem.emit(SystemEvent::Resume);
        }
        game_.wait(random_.pick(std::array{0, 30, 30, 250, 250, 1200}));
    }

private:
    void spoilNextReply() {
        Network& network = game_.network();
        switch (random_.between(1, 6)) {
        case 1:
            return network.fail("");
        case 2:
            return network.drop("");
        case 3:
            return network.delay("", 16'000);
        case 4:
            return network.replace("", random_.pick(std::array{"", R"({"status":1,"cont)", R"({"status":1})"}));
        case 5:
            return network.answer("", random_.pick(std::array{"{}", "[]", "[{}]", "7", R"({"general":"none"})"}));
        default:
            return network.refuse("", "Err_unheard_of");
        }
    }

    Vec2 anywhere() {
        const Vec2 size = game_.app().engine.size();
        return {random_.fraction() * size.x, random_.fraction() * size.y};
    }

    /// Mostly at something that listens and is not covered. Only the controls drawn are tested for a cover, which is
    /// the same as drawing from the uncovered ones.
    Vec2 aim() {
        if (random_.chance(10)) {
            return anywhere();
        }
        std::vector<const Node*> controls;
        collectControls(game_.app().engine.root(), controls);
        while (!controls.empty()) {
            const size_t drawn = random_.between(0, static_cast<int>(controls.size()) - 1);
            const Vec2 centre = controls[drawn]->contentBounds().centre();
            if (!coverOf(*controls[drawn], centre)) {
                return centre;
            }
            controls[drawn] = controls.back();
            controls.pop_back();
        }
        return anywhere();
    }

    void collectControls(const Node& node, std::vector<const Node*>& controls) const {
        if (!node.isVisible) {
            return;
        }
        const Engine& engine = game_.app().engine;
        if ((node.onTouch || node.onTap) &&
            Box::around(engine.centre(), engine.size()).contains(node.contentBounds().centre())) {
            controls.push_back(&node);
        }
        if (const auto* group = dynamic_cast<const Group*>(&node)) {
            for (const Node* child : group->children()) {
                collectControls(*child, controls);
            }
        }
    }

    Driver& game_;
    Random random_;
    bool hasBadLine_;
};

/// What shuts an alert or a popup without doing anything, in the order that a player tries them. They lie over the
/// tutorial's spotlight.
constexpr std::string_view dismissals[] = {"alert.button0", "popup.cancelBtn", "popup.close", "popup.okBtn"};

/// The controls that lead back towards the main menu, in the order that a player tries them: what closes an overlay,
/// and what leaves a scene or a battle.
constexpr std::string_view waysBack[] = {
    "skipBtn.yellowBtn", "btn_close",       "btn_x",  "close", "btn_cancel", "cancelBtn", "closeHint", "btn_back",
    "btn_start",         "top.back.houtui", "btn_ok", "okBtn", "btn_btn1",   "menu",      "pauseBtn"};

/// The foremost control of the path that a touch would reach; null when there is none.
Node* reachable(Driver& game, std::string_view path) {
    const Engine& engine = game.app().engine;
    std::vector<Node*> nodes = findNodes(game.app().engine.root(), path);
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&engine](const Node* node) {
        const Vec2 centre = node->contentBounds().centre();
        return node->isShown() && (node->onTouch || node->onTap) &&
               Box::around(engine.centre(), engine.size()).contains(centre) && !coverOf(*node, centre);
    });
    return found == nodes.rend() ? nullptr : *found;
}

Node* firstReachable(Driver& game, std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (Node* way = reachable(game, path)) {
            return way;
        }
    }
    return nullptr;
}

/// Goes back to the main menu, or to the login screen, as a lost player would: by what dismisses an alert or a popup,
/// else by the tutorial's pointer, else by the foremost way back that a touch reaches, else by playing the battle out,
/// else by folding the bottom menu, else by a touch beside what is shown. Refuses when that does not get there.
void leaveToMenu(Driver& game) {
    constexpr int mostMoves = 200;
    constexpr double glanceMs = 1000;
    constexpr Vec2 beside{30, 320};
    const auto isHome = [&game] {
        return (game.scene() == "SceneMenu" || game.scene() == "SceneLogin") && game.overlay().empty() &&
               !game.app().popups.getIsDisplay() && !game.app().engine.native().alert();
    };
    for (int move = 0; move < mostMoves && !isHome(); ++move) {
        const bool isFighting = game.scene().starts_with("SceneGame") && !battleScene(game).battle().isGameOver();
        if (game.app().engine.input().keyboardFocus()) {
            game.key(Key::Back);
        } else if (Node* dismissal = firstReachable(game, dismissals)) {
            game.tap(*dismissal);
        } else if (game.isShown("spotlight.pointer")) {
            // The spotlight lets nothing else be touched.
            game.tapAt(game.node("spotlight.pointer").localToContent());
        } else if (Node* way = firstReachable(game, waysBack)) {
            game.tap(*way);
        } else if (isFighting && game.overlay().empty() && game.scene() == "SceneGame_Zero") {
            // The prologue plays itself, and stops for a touch of its prompt.
            if (game.isShown("mainPoint")) {
                game.tapAt(game.node("mainPoint").localToContent());
            }
        } else if (isFighting && game.overlay().empty()) {
            ScriptedPlayer(game).play();
        } else if (Node* menu = reachable(game, "btnsBtn"); menu && reachable(game, "baseBtn")) {
            // The bottom menu, once opened, lies over the lower part of an overlay.
            game.tap(*menu);
        } else {
            game.tapAt(beside);
        }
        game.wait(glanceMs);
    }
    if (!isHome()) {
        throw std::runtime_error("No way back to the menu");
    }
}

/// The shots are the places to start from. They are shared out, so that the shares can run side by side.
class RandomTouches : public testing::TestWithParam<int> {
public:
    static constexpr int shares = 16;
};

TEST_P(RandomTouches, BreakNothing) {
    const int touchesPerScreen = longRunCount("TORVANE_TOUCHES", 40);
    const Shots shots = allShots();
    // The suite's players stay the same; shuffled repeats take a new seed each time.
    const bool hasSeed = GTEST_FLAG_GET(random_seed) != 0 || GTEST_FLAG_GET(shuffle);
    const uint64_t players = hasSeed ? testing::UnitTest::GetInstance()->random_seed() : 0;
    int touches = 0;
    for (size_t index = GetParam(); index < shots.size(); index += shares) {
        const Shot& shot = shots[index];
        const uint64_t seed = players * shots.size() + index;
        Driver game(shot.options);
        shot.stage(game);
        Monkey monkey(game, seed, /*hasBadLine=*/Random(seed).chance(50));
        try {
            for (int touch = 0; touch < touchesPerScreen; ++touch, ++touches) {
                monkey.act();
            }
            leaveToMenu(game);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "From " << shot.name << ", in " << game.scene() << ' ' << game.overlay() << ": "
                          << error.what();
        }
    }
    std::printf("%d touches\n", touches);
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomTouches, testing::Range(0, RandomTouches::shares));

} // namespace
} // namespace torvane::dev
