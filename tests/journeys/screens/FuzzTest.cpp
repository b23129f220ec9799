#include "Mutator.h"
#include "dev/shots/Shots.h"
#include "journeys/Journey.h"
#include "protocol/Envelope.h"

// Real requests and replies, recorded at a spread of screens, spoiled and sent again. A long run:
// TORVANE_FUZZ_SECONDS=600 journeys_screens_tests --gtest_filter='Fuzz.*'.
namespace torvane::dev {
namespace {

constexpr int serverRounds = 1500;
constexpr int replyRounds = 150;
/// In the suite, one shot in so many; a long run takes them all.
constexpr size_t shotStep = 15;

std::vector<Shot> shotsToFuzz() {
    const bool isLong = longRunCount("TORVANE_FUZZ_SECONDS", 0) > 0;
    std::vector<Shot> chosen;
    const Shots shots = allShots();
    for (size_t index = 0; index < shots.size(); index += isLong ? 1 : shotStep) {
        chosen.push_back(shots[index]);
    }
    return chosen;
}

std::string contentOf(const std::string& body) {
    const auto envelope = protocol::Envelope::parse(body);
    return envelope && envelope->content ? *envelope->content : body;
}

/// A game staged at one shot after another, with the requests that its screens sent.
class Stages {
public:
    explicit Stages(int roundsPerScreen) : shots_(shotsToFuzz()), roundsPerScreen_(roundsPerScreen) {}

    /// The game at the next shot, every `roundsPerScreen` rounds.
    Driver& game(int round) {
        if (!game_ || round % roundsPerScreen_ == 0) {
            const Shot& shot = shots_[next_++ % shots_.size()];
            game_.reset();
            game_.emplace(shot.options);
            try {
                shot.stage(*game_);
            } catch (const std::runtime_error&) {
                // A shot that its own play cannot reach still leaves the requests it sent.
            }
            name_ = shot.name;
            sent_ = game_->network().requests();
            bodies_.clear();
            for (const SentRequest& request : sent_) {
                bodies_.push_back(request.url + '\n' + request.body);
                bodies_.push_back(contentOf(request.response.body));
            }
            bodies_.emplace_back("{}");
        }
        return *game_;
    }

    const std::string& name() const { return name_; }
    const std::vector<SentRequest>& sent() const { return sent_; }
    const std::vector<std::string>& bodies() const { return bodies_; }
    int roundsPerScreen() const { return roundsPerScreen_; }
    const Shot& shot() const { return shots_[(next_ - 1) % shots_.size()]; }

private:
    std::vector<Shot> shots_;
    int roundsPerScreen_;
    size_t next_ = 0;
    std::optional<Driver> game_;
    std::string name_;
    std::vector<SentRequest> sent_;
    std::vector<std::string> bodies_;
};

TEST(Fuzz, TheServerAnswersAnySpoiledRequestWithAnEnvelope) {
    Mutator mutator(GTEST_FLAG_GET(random_seed));
    Random& random = mutator.random();
    Stages stages(/*roundsPerScreen=*/300);
    FuzzBudget budget(serverRounds);
    while (budget.more()) {
        Driver& game = stages.game(budget.done() - 1);
        if (stages.sent().empty()) {
            continue;
        }
        HttpRequest request = random.pick(stages.sent());
        if (random.chance(50)) {
            request.url = mutator.mutate(request.url, stages.bodies());
        }
        if (random.chance(70)) {
            request.body = mutator.mutate(request.body, stages.bodies());
        }
        if (random.chance(5)) {
            request.method = random.pick(std::array{"GET", "POST", "PUT", "DELETE", "", "get"});
        }
        std::optional<HttpResponse> answer;
        game.network().send(request, [&answer](const HttpResponse& response) { answer = response; });
        game.network().poll();
        ASSERT_TRUE(answer) << request.url;
        EXPECT_TRUE(protocol::Envelope::parse(answer->body))
            << stages.name() << ": " << request.method << ' ' << request.url << '\n'
            << request.body << "\nwas answered with " << answer->body;
    }
}

TEST(Fuzz, AnySpoiledReplyEndsInAScreenThatCanBeLeft) {
    Mutator mutator(GTEST_FLAG_GET(random_seed) + 1);
    Stages stages(/*roundsPerScreen=*/30);
    FuzzBudget budget(replyRounds);
    while (budget.more()) {
        const int round = budget.done() - 1;
        Driver& game = stages.game(round);
        // Mostly the content inside a sound envelope, for the readers of the records.
        game.network().spoil("", [&](std::string body) {
            const auto envelope = protocol::Envelope::parse(body);
            if (!envelope || !envelope->content || mutator.random().chance(10)) {
                return mutator.mutate(std::move(body), stages.bodies());
            }
            return protocol::Envelope::success(mutator.mutate(*envelope->content, stages.bodies())).text();
        });
        try {
            stages.shot().stage(game);
        } catch (const std::runtime_error&) {
            // The driver refuses what a player could not do, such as a touch under a popup.
        }
        if (round % stages.roundsPerScreen() == stages.roundsPerScreen() - 1 && stages.shot().options.account) {
            game.gotoScene("SceneMenu");
            EXPECT_EQ(game.scene(), "SceneMenu") << "from " << stages.name();
        }
    }
}

} // namespace
} // namespace torvane::dev
