#pragma once

#include <map>

#include "dev/driver/ScriptedPlayer.h"
#include "server/Goals.h"
#include "server/Player.h"

namespace torvane::dev {

/// What the modes of a playthrough have done: the day on which each was last used, and how often each was used and
/// won. Its checks throw when a mode has not done what it should.
class ModeLog {
public:
    explicit ModeLog(Driver& game) : game_(game) {}

    /// Whether the mode is open, when it opens with a building of the menu, and still to be used today. From then on it
    /// counts as used today.
    bool isDue(const std::string& mode, std::string_view building = {});

    void used(const std::string& mode) { ++uses_[mode]; }

    /// Counts a battle of the mode, and its win apart.
    void fought(const std::string& mode, const BattleReport& report);

    [[noreturn]] void fail(const std::string& mode, const std::string& what) const;

    /// The count of a deed that the server has logged today.
    int logged(server::Deed deed) const;

    /// How often each mode was used, by its name.
    const std::map<std::string, int>& uses() const { return uses_; }

private:
    Driver& game_;
    std::map<std::string, int> uses_;
    std::map<std::string, int64_t> usedOn_;
};

/// All that the player owns and can be given, to tell whether something arrived.
std::vector<int> holdings(const server::Player& player);

/// How many of the nodes of the path are shown.
int shownCount(const Driver& game, std::string_view path);

} // namespace torvane::dev
