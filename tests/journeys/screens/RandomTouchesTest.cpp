#include "LongRun.h"
#include "base/Random.h"
#include "dev/driver/NodeSearch.h"
#include "dev/shots/Shots.h"
#include "journeys/Journey.h"

// A player who presses anything, at any moment, on a bad line. Other players: --gtest_random_seed=N, or many with
// --gtest_shuffle --gtest_repeat=N; a longer play at each screen: TORVANE_TOUCHES=400.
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

    /// Mostly at something that listens and is not covered.
    Vec2 aim() {
        std::vector<Vec2> controls;
        collectControls(game_.app().engine.root(), controls);
        return controls.empty() || random_.chance(10) ? anywhere() : random_.pick(controls);
    }

    void collectControls(const Node& node, std::vector<Vec2>& controls) const {
        if (!node.isVisible) {
            return;
        }
        if (node.onTouch || node.onTap) {
            const Vec2 centre = node.contentBounds().centre();
            const Engine& engine = game_.app().engine;
            if (Box::around(engine.centre(), engine.size()).contains(centre) && !coverOf(node, centre)) {
                controls.push_back(centre);
            }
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

/// The shots are the places to start from. They are shared out, so that the shares can run side by side.
class RandomTouches : public testing::TestWithParam<int> {
public:
    static constexpr int shares = 16;
};

TEST_P(RandomTouches, BreakNothing) {
    const int touchesPerScreen = longRunCount("TORVANE_TOUCHES", 40);
    const Shots shots = allShots();
    int touches = 0;
    for (size_t index = GetParam(); index < shots.size(); index += shares) {
        const Shot& shot = shots[index];
        const uint64_t seed = GTEST_FLAG_GET(random_seed) * shots.size() + index;
        Driver game(shot.options);
        shot.stage(game);
        Monkey monkey(game, seed, /*hasBadLine=*/Random(seed).chance(50));
        try {
            for (int touch = 0; touch < touchesPerScreen; ++touch, ++touches) {
                monkey.act();
            }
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
