/*
 * Loads the small menu tables from one data file and answers lookups from them. The constructor
 * fills three maps, and the lookups only read them afterwards. Unlock levels and task screens are
 * read before the gates, which join the two: a gate ties a screen to a button, and the button's
 * level is copied to the tasks that lead to that screen.
 */
#include "catalog/MenuTables.h"

#include "catalog/DataFile.h"

namespace torvane::catalog {

MenuTables::MenuTables(const std::filesystem::path& file) {
    readDataFile(file, [this](DataNode root) {
        for (const auto& [button, level] : root.at("menuUnlockLevel").members()) {
            unlockLevels_[button] = level.as<int>();
        }
        for (const auto& [task, screen] : root.at("taskScreens").members()) {
            tasks_[task].screen = screen.as<std::string>();
        }
        for (const auto& [screen, button] : root.at("screenGates").members()) {
            // Without this check a misspelt button would pass unseen, since `menuUnlockLevel`
            // answers 1 for a name it does not know.
            if (!unlockLevels_.contains(button.as<std::string>())) {
                button.fail("is not a button of the main menu");
            }
            // Several tasks may lead to one screen, so the loop runs through them all. A task
            // whose screen has no gate keeps level 1.
            for (auto& [task, destination] : tasks_) {
                if (destination.screen == screen) {
                    destination.unlockLevel = menuUnlockLevel(button.as<std::string>());
                }
            }
        }
        // In the order of BattleKind, for the index is cast to it below. A new kind needs its name
        // here, or `resultAnimation` throws when asked for it.
        constexpr std::array battleKinds{"PVE", "SPECIALEVENT", "TOWER", "BOSS", "PVP", "EXPEDITION", "MINE"};
        for (size_t index = 0; index < battleKinds.size(); ++index) {
            const DataNode row = root.at("resultAnimation").at(battleKinds[index]);
            results_[static_cast<BattleKind>(index)] = {row.at("win").as<std::vector<std::string>>(),
                                                        row.at("lose").as<std::vector<std::string>>()};
        }
    });
}

int MenuTables::menuUnlockLevel(std::string_view button) const {
    const auto level = unlockLevels_.find(button);
    return level == unlockLevels_.end() ? 1 : level->second;
}

std::optional<TaskDestination> MenuTables::taskDestination(std::string_view taskId) const {
    const auto task = tasks_.find(taskId);
    return task == tasks_.end() ? std::nullopt : std::optional(task->second);
}

std::vector<std::string> MenuTables::resultAnimation(BattleKind kind, bool won, int stars) const {
    // A copy, so that the star count added below does not reach the stored table. With 3 stars
    // "star" becomes "star_3".
    std::vector<std::string> steps = won ? results_.at(kind).win : results_.at(kind).lose;
    for (std::string& step : steps) {
        if (step == "star") {
            step += "_" + std::to_string(stars);
        }
    }
    return steps;
}

} // namespace torvane::catalog
