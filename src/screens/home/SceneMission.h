#pragma once

#include <optional>
#include <vector>

#include "protocol/Task.h"
#include "shell/OriginalScene.h"

namespace torvane {

class ScrollView;
class TaskRow;

/// The task board: the daily and the main tasks as the server counts them, each to be claimed or gone to.
class SceneMission final : public OriginalSceneNew {
public:
    explicit SceneMission(App& app) : OriginalSceneNew(app, "missionUI") {}

private:
    enum class Tab { Daily, Main };

    void createUI() override;
    void openTab(Tab tab);
    void setLists(protocol::TaskLists lists);
    std::vector<std::string> shownTaskIds() const;
    void buildRows();
    void fillRows();
    void claim(size_t row);
    protocol::TaskClaim claimOf(size_t row) const;
    void showClaimed(const protocol::TaskClaimReply& reply);
    void goTo(const std::string& taskId);

    Tab tab_ = Tab::Daily;
    std::optional<protocol::TaskLists> lists_;
    ScrollView* list_ = nullptr;
    std::vector<TaskRow*> rows_;
    /// The main rows on screen have been filled again by a claim, after which theirs take a shorter form.
    bool areMainRowsRefreshed_ = false;
};

} // namespace torvane
