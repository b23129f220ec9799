#pragma once

#include "journeys/Journey.h"
#include "shell/params/BattleParams.h"

namespace torvane::dev {

/// What the screens of a test have been told, and what they are to answer.
struct ScreenLog {
    explicit ScreenLog(App& /*app*/) {}

    std::vector<std::string> events;
    ScreenParams params;
    bool hasChanges = false;
};

/// A player with 5000 coins, 140 diamonds and three of each daily offer, in a game whose screens are doubles, but for
/// the notice.
class ShellJourney : public testing::Test {
protected:
    explicit ShellJourney(Settings settings = {});

    std::vector<std::string> history() const;
    OriginalScene& scene() const { return *app.scenes.currentScene(); }
    bool shows(std::string_view textKey) const;

    Driver game;
    App& app = game.app();
    ScreenLog& log = app.keep<ScreenLog>();
};

} // namespace torvane::dev
