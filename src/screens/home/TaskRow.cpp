/*
 * Fills one row of the task board from either a daily or a main task. Both ways first settle on an
 * `Offer`, which alone decides between the claim button, the go button, the stamp or nothing, and
 * then write the reward and the progress. Meals are the exception among the daily tasks: they swap
 * the middle of the row for a text with their hours. The progress bar is made anew on each fill,
 * because its target may have changed.
 */
#include "screens/home/TaskRow.h"

#include "base/Strings.h"
#include "shell/Screen.h"
#include "ui/ProgressBar.h"

namespace torvane {

namespace {

using protocol::DailyTask;
using protocol::MainTask;

constexpr std::string_view layout = "MissionItemUI";
constexpr std::string_view actionPointTask = "1_17";
constexpr std::string_view monthlyPassTask = "1_21";
constexpr std::string_view playerLevelTask = "2_7";
constexpr Vec2 barPosition{10, 0};

// These tasks can be claimed whatever their count says, and their progress text stays hidden until
// they have been claimed.
bool isFreeClaim(std::string_view id) {
    return id == "1_9" || id == "1_11" || id == "1_12" || id == "1_13";
}

/// The language key of a meal's hours; empty for any other task.
std::string_view mealWindowOf(std::string_view id) {
    return id == "1_18" ? "food1" : id == "1_19" ? "food2" : id == "1_20" ? "food3" : "";
}

// A list that is there but empty gives no text. Without a list the experience is that of
// `allCount`, and otherwise that of the first reward in the list.
std::string experienceText(const MainTask& task) {
    if (task.rewardList && task.rewardList->empty()) {
        return {};
    }
    return std::to_string(catalog::levelTaskExperience(task.rewardList ? task.rewardList->front() : task.allCount));
}

} // namespace

TaskRow::TaskRow(Engine& engine, App& app, std::string_view taskId) : Group(engine), app_(app) {
    name = "row";
    app.ui.layouts.buildInto(*this, layout);
    // A task that this version has no icon for keeps the layout's scroll.
    if (const Atlas& atlas = app.ui.layouts.atlasOf(layout); atlas.has(taskId)) {
        get<Image>("left.gems").setFrame(atlas.frame(taskId));
    }
}

ui::Button& TaskRow::claimButton() const {
    return get<ui::Button>("btn_lingqu");
}

ui::Button& TaskRow::goButton() const {
    return get<ui::Button>("btn_qianwang");
}

void TaskRow::fill(const DailyTask& task) {
    get<ui::Label>("middle1.task").setText(app_.language.find("mission_daily_" + task.taskid).value_or(""));
    // A meal has no count and no coins to show, so it leaves before the rest of the row is
    // written.
    if (const std::string_view window = mealWindowOf(task.taskid); !window.empty()) {
        showMeal(task, window);
        return;
    }
    const Offer offer = offerOf(task);
    showOffer(offer);
    showReward(task.coin, task.diamonds);
    get<ui::Label>("middle.expvalue").setText(std::to_string(task.exp));
    // Without a monthly pass the count is shown as 0, whatever the task itself reports.
    showProgress(task.taskid == monthlyPassTask && offer == Offer::Go ? 0 : task.finishCount, task.needCount);
    get("middle.finish").isVisible = task.getRewards || !isFreeClaim(task.taskid);
}

// The order of the tests matters. A claimed task stays claimed even if its count is full, and the
// monthly pass is judged by the pass alone, before its count could make it claimable.
TaskRow::Offer TaskRow::offerOf(const DailyTask& task) const {
    if (task.getRewards) {
        return Offer::Claimed;
    }
    if (task.taskid == monthlyPassTask) {
        return app_.serverData.general.monthCardCount > 0 ? Offer::Claim : Offer::Go;
    }
    if (isFreeClaim(task.taskid) || task.finishCount >= task.needCount) {
        return Offer::Claim;
    }
    // An unfinished action point task has no place to send the player to, so its row ends without
    // a button.
    return task.taskid == actionPointTask ? Offer::Nothing : Offer::Go;
}

void TaskRow::showMeal(const DailyTask& task, std::string_view windowKey) {
    const ui::Language& language = app_.language;
    get("middle").isVisible = false;
    get("jiangli").isVisible = true;
    get<ui::Label>("jiangli.lingqu")
        .setText(fmt::format("{}  {}", language["xinxiang_lingqu"], catalog::mealActions(app_.re.channelCode)));
    get<ui::Label>("jiangli.lingqushijian").setText(language["liqushijian"] + "  " + language[windowKey]);
    goButton().setText(language["qidai"]);
    goButton().desaturation = ui::lockedGrey;
    // Outside its hours a meal still uses `Offer::Go`, but the button has just been greyed and
    // given a waiting text.
    showOffer(task.getRewards ? Offer::Claimed : task.time ? Offer::Claim : Offer::Go);
}

// The target is the step that the wording names: the first waiting reward, or else the first open
// task. `currentTask` stays only when neither is left, and the row then counts as claimed.
void TaskRow::fill(const MainTask& task) {
    const bool isLevelTask = task.taskid == playerLevelTask;
    int target = task.currentTask;
    Offer offer = Offer::Claimed;
    if (task.isRewardWaiting()) {
        // Relies on `isRewardWaiting` being true only when the list exists and has an entry.
        target = task.rewardList->front();
        offer = Offer::Claim;
    } else if (!task.taskList.empty()) {
        target = task.taskList.front();
        offer = isLevelTask ? Offer::Nothing : Offer::Go;
    }
    showOffer(offer);

    const std::string wording = app_.language.find("mission_PVE_" + task.taskid).value_or("");
    get<ui::Label>("middle1.task").setText(replaceAll(wording, "{}", std::to_string(target)));
    // A claimed task has no next reward, so the catalog is not asked and both amounts read 0.
    const catalog::Gift reward = offer == Offer::Claimed
                                     ? catalog::Gift{}
                                     : app_.catalog.rewards.mainTaskReward(task.taskid, task.step, app_.re.channelCode);
    showReward(reward.coins, reward.diamonds);
    get("middle.exp").isVisible = get("middle.expvalue").isVisible = isLevelTask;
    get("middle.finish").isVisible = !isLevelTask;
    if (isLevelTask) {
        get<ui::Label>("middle.expvalue").setText(experienceText(task));
    } else {
        // A waiting reward is measured against its own step, so its bar is not held back by the
        // larger goal that may follow.
        showProgress(task.finishcount, offer == Offer::Claim ? target : task.allCount);
    }
}

void TaskRow::showOffer(Offer offer) {
    // Every part is set on every call, shown or hidden, so nothing of an earlier offer remains
    // when the row is filled again.
    claimButton().isVisible = get("other.glow").isVisible = offer == Offer::Claim;
    goButton().isVisible = offer == Offer::Go;
    get("yilingqu").isVisible = offer == Offer::Claimed;
    app_.tips.refreshOnceWithoutNumber(claimButton(), offer == Offer::Claim);
}

void TaskRow::showReward(int coins, int diamonds) {
    get<ui::Label>("middle.reward").setText(coins);
    get<ui::Label>("middle.reward1").setText(std::to_string(diamonds));
}

void TaskRow::showProgress(int count, int target) {
    // Drops the bar of an earlier fill, or else bars would pile up in the row.
    bar_.remove();
    // Only the bar is capped. A count of 7 for a target of 5 fills the bar and still reads "7/5".
    bar_ = icons::createBar(get<Group>("middle"), barPosition, target, std::min(count, target));
    bar_->name = "progress";
    auto& label = get<ui::Label>("middle.finish");
    label.setText(fmt::format("{}/{}", count, target));
    // The bar was added after the label and would cover it.
    label.toFront();
}

} // namespace torvane
