#pragma once

#include <optional>

#include "client/Countdown.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// The arena's home: the player's rank, the attacks left today and the defence, and the way to all else in the arena.
class ScenePvPPrepare final : public OriginalSceneNew {
public:
    explicit ScenePvPPrepare(App& app);

private:
    void createUI() override;
    /// Wires a button that wears a badge until it is pressed.
    void announce(std::string_view path, bool hasNews, Action open);

    void loadRanking();
    void loadTeam();
    void drawCount();
    void drawDefence();
    void drawHero(const protocol::HeroProgress& hero);

    void attack();
    void buyAttacks();
    void countDown();

    DailyTimeController dailyTimeController_;
    /// The end of the day that the count belongs to.
    std::optional<int64_t> midnight_;
    bool isLoaded_ = false;
};

} // namespace torvane
