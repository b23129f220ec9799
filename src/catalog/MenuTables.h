#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "catalog/MapId.h"

namespace torvane::catalog {

/// Where a task's go button leads.
struct TaskDestination {
    std::string screen;
    int unlockLevel = 1; ///< Below this player level the screen stays shut.
};

/// The small tables of the main menu, the task board and the result screen.
class MenuTables {
public:
    explicit MenuTables(const std::filesystem::path& file);

    /// The player level at which a button of the main menu, such as "pvpBtn", opens; 1 for one that is never shut.
    int menuUnlockLevel(std::string_view button) const;

    /// For a task id such as "1_6".
    std::optional<TaskDestination> taskDestination(std::string_view taskId) const;

    /// The animations that the result screen plays in turn; the star step is "star_<stars>".
    std::vector<std::string> resultAnimation(BattleKind kind, bool won, int stars) const;

private:
    struct ResultSteps {
        std::vector<std::string> win;
        std::vector<std::string> lose;
    };

    std::map<std::string, int, std::less<>> unlockLevels_;
    std::map<std::string, TaskDestination, std::less<>> tasks_;
    std::map<BattleKind, ResultSteps> results_;
};

} // namespace torvane::catalog
