#pragma once

#include <string_view>

#include "engine/Node.h"
#include "protocol/Task.h"

namespace torvane {

class App;

namespace ui {
class Button;
}

/// One task on the task board: its text, reward and progress, and a button or the stamp. It can be filled again.
class TaskRow final : public Group {
public:
    TaskRow(Engine& engine, App& app, std::string_view taskId);

    void fill(const protocol::DailyTask& task);
    void fill(const protocol::MainTask& task);

    ui::Button& claimButton() const;
    ui::Button& goButton() const;

private:
    /// What stands at the end of the row.
    enum class Offer { Nothing, Go, Claim, Claimed };

    Offer offerOf(const protocol::DailyTask& task) const;
    void showOffer(Offer offer);
    void showMeal(const protocol::DailyTask& task, std::string_view windowKey);
    void showReward(int coins, int diamonds);
    void showProgress(int count, int target);

    App& app_;
    Handle<Node> bar_;
};

} // namespace torvane
