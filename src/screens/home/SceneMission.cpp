/*
 * Shows the daily or the main tasks as rows and handles claiming a reward or going to where a task
 * is done. The server's lists arrive after the screen is built; until then a change of tab only
 * switches the buttons. Rows and the tasks of the open tab share their indices, and a claim finds
 * its task by that index. A claim's reply replaces the lists, after which the rows are filled in
 * place if the task ids are unchanged and built anew if they are not.
 */
#include "screens/home/SceneMission.h"

#include "screens/home/TaskRow.h"
#include "shell/Screen.h"
#include "shell/params/RewardsParams.h"

namespace torvane {

namespace {

constexpr double rowSpacing = 120;
constexpr double scrollBackMs = 100;
constexpr std::string_view monthlyPassTask = "1_21";
constexpr std::string_view sweepTicketTask = "1_22";
constexpr int bonusChannelSweepCount = 100;

std::string eventNameOf(const std::string& taskId) {
    static const std::map<std::string, std::string> names{{"1_18", "Lunch"},
                                                          {"1_19", "Dinner"},
                                                          {"1_20", "MidnightSnack"},
                                                          {"1_21", "MonthlyPass"},
                                                          {"1_22", "SweepPasses"}};
    // Tasks without a name of their own are reported under their id.
    return names.contains(taskId) ? names.at(taskId) : taskId;
}

} // namespace

void SceneMission::createUI() {
    Node& area = node("scollView.skillBg");
    // The area is a hidden placeholder that gives the scroll view its place in the layout.
    area.isVisible = false;
    list_ = &ui::newScrollView(area);
    ui::newVerticalScrollBar(node("bar.bar"), node("bar.scrollbg"), *list_);

    onClick("btn_close", [this] { app.scenes.previous(); });
    // These two buttons stand for the tab that is already open, so a press on them has nothing to
    // do. The ones ending in 2 switch tabs.
    onClick("btn_day", [] {});
    onClick("btn_main", [] {});
    onClick("btn_day2", [this] { openTab(Tab::Daily); });
    onClick("btn_main2", [this] { openTab(Tab::Main); });
    openTab(Tab::Daily);
    app.help.addBtn(area, "screen", [] {});

    app.api.task.getUserTask().send(*this, [this](const protocol::TaskLists& lists) {
        setLists(lists);
        buildRows();
        // Help starts after buildRows, which registers the claim buttons that it may point to.
        app.help.init();
    });
}

void SceneMission::openTab(Tab tab) {
    tab_ = tab;
    node("btn_day").isVisible = node("btn_main2").isVisible = tab == Tab::Daily;
    node("btn_main").isVisible = node("btn_day2").isVisible = tab == Tab::Main;
    if (lists_) {
        buildRows();
    }
}

void SceneMission::setLists(protocol::TaskLists lists) {
    // On this channel the rewards of the daily tasks are overwritten before anything reads them,
    // so rows and claims agree. The sweep ticket task also gets 100 for both counts and thus reads
    // as complete.
    if (app.re.channelCode == catalog::bonusChannel) {
        const catalog::Gift reward = catalog::bonusChannelTaskReward();
        for (protocol::DailyTask& task : lists.daytask) {
            task.coin = reward.coins;
            task.diamonds = reward.diamonds;
            if (task.taskid == sweepTicketTask) {
                task.finishCount = task.needCount = bonusChannelSweepCount;
            }
        }
    }
    lists_ = std::move(lists);
}

// Needs the lists to be present. Ids keep the order of the server's list, on which the row indices
// depend.
std::vector<std::string> SceneMission::shownTaskIds() const {
    std::vector<std::string> ids;
    if (tab_ == Tab::Daily) {
        std::ranges::transform(lists_->daytask, std::back_inserter(ids), &protocol::DailyTask::taskid);
    } else {
        std::ranges::transform(lists_->maintask, std::back_inserter(ids), &protocol::MainTask::taskid);
    }
    return ids;
}

void SceneMission::buildRows() {
    for (TaskRow* row : std::exchange(rows_, {})) {
        row->remove();
    }
    areMainRowsRefreshed_ = false;
    for (const std::string& id : shownTaskIds()) {
        const size_t index = rows_.size();
        // Rows are placed by their centres: the first at 60, the second at 180. Three rows make a
        // scroll height of 360.
        auto& row = list_->content().addAt<TaskRow>({list_->width() / 2, (index + 0.5) * rowSpacing}, app, id);
        app.help.addBtn(onClick(row.claimButton(), [this, index] { claim(index); }), id);
        // The id is captured by copy, because the vector it comes from is gone once the loop ends.
        onClick(row.goButton(), [this, id] { goTo(id); });
        rows_.push_back(&row);
    }
    fillRows();

    list_->setScrollHeight(rows_.size() * rowSpacing);
    // A shorter list can leave the content scrolled beyond its new end, so it glides back. The
    // limit is read after the new height has been set.
    if (const double bottom = list_->limits().top; list_->contentPosition().y < bottom) {
        list_->scrollTo({0, bottom}, scrollBackMs);
    }
}

// Expects rows_ to match the open tab's list in length and order. The marks go on both buttons of
// each tab, since either may be the visible one.
void SceneMission::fillRows() {
    for (size_t index = 0; index < rows_.size(); ++index) {
        if (tab_ == Tab::Daily) {
            rows_[index]->fill(lists_->daytask[index]);
        } else {
            rows_[index]->fill(lists_->maintask[index]);
        }
    }
    const protocol::TipsData& counts = app.serverData.tipsdata;
    app.tips.refreshOnce(button("btn_day"), counts.dayCount);
    app.tips.refreshOnce(button("btn_day2"), counts.dayCount);
    app.tips.refreshOnce(button("btn_main"), counts.mainCount);
    app.tips.refreshOnce(button("btn_main2"), counts.mainCount);
}

protocol::TaskClaim SceneMission::claimOf(size_t row) const {
    if (tab_ == Tab::Daily) {
        const protocol::DailyTask& task = lists_->daytask[row];
        // Other daily tasks send 0 diamonds, even if the task itself carries some.
        const bool namesDiamonds = task.taskid == monthlyPassTask || app.re.channelCode == catalog::bonusChannel;
        return {.taskid = task.taskid,
                .coin = task.coin,
                .diamonds = namesDiamonds ? task.diamonds : 0,
                .exp = task.exp,
                .needCount = task.needCount};
    }
    const protocol::MainTask& task = lists_->maintask[row];
    // The reward of a main task comes from the catalogue by id, step and channel, not from the
    // server's list.
    const catalog::Gift reward = app.catalog.rewards.mainTaskReward(task.taskid, task.step, app.re.channelCode);
    return {.taskid = task.taskid,
            .coin = reward.coins,
            .diamonds = reward.diamonds,
            .exp = areMainRowsRefreshed_ ? std::nullopt : std::optional(0)};
}

void SceneMission::claim(size_t row) {
    const protocol::TaskClaim body = claimOf(row);
    if (!areMainRowsRefreshed_) {
        app.flurry.addWithName("CompleteDailyMission", eventNameOf(body.taskid));
    }
    // Coins are converted into diamonds and a negative coin value counts as 0. The division is
    // done in double, so an amount of half coinsPerDiamondOffered adds 0.5 instead of vanishing.
    if (const double worth = body.diamonds + std::max(body.coin, 0) / double{coinsPerDiamondOffered}; worth > 0) {
        app.flurry.trackReward(worth, areMainRowsRefreshed_ ? "mission reward" : "day mission reward");
    }
    app.api.task.gainTask(body).send(*this, [this](const protocol::TaskClaimReply& reply) { showClaimed(reply); });
}

void SceneMission::showClaimed(const protocol::TaskClaimReply& reply) {
    // Taken before setLists replaces the lists, as the ids could not be compared afterwards.
    // Unchanged ids keep the rows and the scroll position.
    const std::vector<std::string> before = shownTaskIds();
    setLists(reply.task);
    if (shownTaskIds() == before) {
        fillRows();
    } else {
        buildRows();
    }
    // Must come after the rows are renewed, because buildRows resets the flag.
    areMainRowsRefreshed_ = tab_ == Tab::Main;
    app.topBar.setRedTips();
    // Reading the flag also clears it, so one level gain opens the overlay once.
    if (std::exchange(app.serverData.general.upgrade, false)) {
        app.scenes.showOverlay("ScenePlayerUp");
    }
}

// A task without a destination is ignored, and one whose level is not reached yet names that
// level. The shop is told that the visit comes from a mission.
void SceneMission::goTo(const std::string& taskId) {
    const auto destination = app.catalog.menus.taskDestination(taskId);
    if (!destination) {
        return;
    }
    if (general().level < destination->unlockLevel) {
        showPopup_Info(text("menuUnlockLevel", destination->unlockLevel));
    } else if (destination->screen == "treasureShop") {
        app.scenes.gotoScene(destination->screen, TreasureShopParams{.mission = true});
    } else {
        app.scenes.gotoScene(destination->screen);
    }
}

} // namespace torvane
