#pragma once

#include "protocol/General.h"

namespace torvane::protocol {

struct DailyTask : Record {
    /// "1_" and the task's number.
    std::string taskid;
    int coin = 0;
    int diamonds = 0;
    int exp = 0;
    int needCount = 0;
    int finishCount = 0;
    /// The reward has been claimed.
    bool getRewards = false;
    /// A meal's window is open.
    bool time = false;

    void fields(Fields& field);
};

/// A ladder of targets, each with a reward.
struct MainTask : Record {
    /// "2_" and the task's number.
    std::string taskid;
    /// From 1: the step whose reward is paid next.
    int step = 1;
    /// The targets reached and not claimed yet; the server leaves the list out when there are none.
    std::optional<std::vector<int>> rewardList;
    /// The targets not reached yet.
    std::vector<int> taskList;
    /// The last target.
    int currentTask = 0;
    /// The progress, and the target of the step in progress.
    int finishcount = 0;
    int allCount = 0;

    bool isRewardWaiting() const { return rewardList && !rewardList->empty(); }

    void fields(Fields& field);
};

struct TaskLists : Record {
    std::vector<DailyTask> daytask;
    std::vector<MainTask> maintask;

    void fields(Fields& field);
};

/// The body of a claim. The server pays from its own tables, whatever the figures here.
struct TaskClaim : Record {
    std::string taskid;
    int coin = 0;
    int diamonds = 0;
    std::optional<int> exp;
    std::optional<int> needCount;
    Id groupId = 0;
    Id playerId = 0;

    void fields(Fields& field);
};

struct TaskClaimReply : Record {
    TaskLists task;
    General general;
    /// The daily and the main tasks that can still be claimed.
    int dayCount = 0;
    int mainCount = 0;

    void fields(Fields& field);
};

} // namespace torvane::protocol
