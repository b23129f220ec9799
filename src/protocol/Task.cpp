/*
 * Lists the field names of the daily and main tasks, of a claim and of its reply. The main task is
 * the one record here that also checks a value, so a bad task list is refused while it is being
 * read.
 */
#include "protocol/Task.h"

namespace torvane::protocol {

void DailyTask::fields(Fields& field) {
    field("taskid", taskid);
    field("coin", coin);
    field("diamonds", diamonds);
    field("exp", exp);
    field("needCount", needCount);
    field("finishCount", finishCount);
    field("getRewards", getRewards);
    field("time", time);
}

void MainTask::fields(Fields& field) {
    field("taskid", taskid);
    field("step", step);
    // Has to follow the `step` field, since before that line the member still holds its default of
    // 1 and would pass. A step of 0 throws; writing is not checked.
    if (field.isReading() && step < 1) {
        // The step picks the reward from the tables, which begin at 1.
        throw ProtocolError("the step of a main task should be 1 or more");
    }
    field("rewardList", rewardList);
    field("taskList", taskList);
    field("currentTask", currentTask);
    field("finishcount", finishcount);
    field("allCount", allCount);
}

void TaskLists::fields(Fields& field) {
    field("daytask", daytask);
    field("maintask", maintask);
}

void TaskClaim::fields(Fields& field) {
    field("taskid", taskid);
    field("coin", coin);
    field("diamonds", diamonds);
    field("exp", exp);
    field("needCount", needCount);
    field("groupId", groupId);
    field("playerId", playerId);
}

void TaskClaimReply::fields(Fields& field) {
    field.required("task", task);
    field.required("general", general);
    field("dayCount", dayCount);
    field("mainCount", mainCount);
}

} // namespace torvane::protocol
