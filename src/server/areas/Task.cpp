/*
 * Turns the task rules and the player's record into the lists the client shows, and pays out
 * finished tasks. The describe overloads work out a task's state, and the claims test that same
 * result, so the list and the payout follow one set of conditions. A claim is recorded in the
 * player before its gift is handed over, and the reply is built last, from the changed player.
 */
#include "protocol/Task.h"

#include <algorithm>

#include "server/Gifts.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

// Starts from the rule's fixed gift and adds the share for the level: at level 10, a rule with 50
// coins per level adds 500. The result depends on the level and channel of the moment, so it has
// to be kept when it is paid.
Gift rewardOf(const DailyTaskRule& rule, const Visit& visit) {
    const Player& player = visit.player;
    Gift gift = rule.gift;
    gift.coins += rule.coinsPerLevel * player.general.level;
    gift.experience += rule.experiencePerLevel * player.general.level;
    if (rule.meal) {
        gift.actions = catalog::mealActions(player.channel);
    }
    if (rule.givesSweepTickets) {
        gift.sweeps = visit.tables.privileges(player.general.isVip).sweepTickets;
    }
    // This must stay last: the flat coins and diamonds replace the sums made above, while
    // experience, actions and sweeps are kept.
    if (player.channel == catalog::bonusChannel) {
        gift.coins = catalog::bonusChannelTaskReward().coins;
        gift.diamonds = catalog::bonusChannelTaskReward().diamonds;
    }
    return gift;
}

DailyTask describe(const DailyTaskRule& rule, const Visit& visit) {
    const Player& player = visit.player;
    const int hour = visit.now.date.hour;
    // The serving time excludes its last hour. With bounds of 12 and 14, the hours 12 and 13 count
    // and 14 does not.
    const bool isServed = rule.meal && hour >= rule.meal->front() && hour < rule.meal->back();
    // A rule without a deed starts out complete, so only the meal hours or the monthly pass below
    // can hold it back.
    int progress = rule.deed.value == Deed::None ? rule.need : player.timesToday(rule.deed.value);
    if ((rule.meal && !isServed) || (rule.needsMonthlyPass && player.general.monthCardCount == 0)) {
        progress = 0;
    }
    // A task already paid today shows the amounts that were recorded. Working them out again would
    // change them once the player gains a level.
    const auto paid = player.today.paidTasks.find(rule.id);
    const Gift gift = paid == player.today.paidTasks.end() ? rewardOf(rule, visit) : paid->second;
    // The count is capped at the need, so 7 deeds for a need of 5 are reported as 5.
    return {.taskid = rule.id,
            .coin = gift.coins,
            .diamonds = gift.diamonds,
            .exp = gift.experience,
            .needCount = rule.need,
            .finishCount = std::min(progress, rule.need),
            .getRewards = std::ranges::count(player.today.claimedTasks, rule.id) > 0,
            .time = isServed};
}

// The number of claimed steps is also the index of the next target. With targets 5, 10 and 20, one
// step claimed and a measure of 12, the step is 2, allCount is 10, the reached list is 10 and
// taskList is 20. A rule needs at least one target, as the last one is read unconditionally.
MainTask describe(const LadderRule& rule, const Visit& visit) {
    const Player& player = visit.player;
    const int claimed = player.ladderSteps.contains(rule.id) ? player.ladderSteps.at(rule.id) : 0;
    MainTask task{.taskid = rule.id,
                  .step = claimed + 1,
                  .currentTask = rule.targets.back(),
                  .finishcount = measure(player, rule.measure.value)};
    // Once every step is claimed the index lies past the end, so the last target stands in.
    task.allCount = claimed < std::ssize(rule.targets) ? rule.targets[claimed] : task.currentTask;
    std::vector<int> reached;
    for (size_t step = claimed; step < rule.targets.size(); ++step) {
        (rule.targets[step] <= task.finishcount ? reached : task.taskList).push_back(rule.targets[step]);
    }
    // The reward list keeps its initial state when no unclaimed target is reached.
    if (!reached.empty()) {
        task.rewardList = reached;
    }
    return task;
}

bool isClaimable(const DailyTask& task) {
    return !task.getRewards && task.finishCount >= task.needCount;
}

TaskLists listTasks(const Visit& visit) {
    TaskLists lists;
    for (const DailyTaskRule& rule : visit.tables.tasks.daily) {
        lists.daytask.push_back(describe(rule, visit));
    }
    for (const LadderRule& rule : visit.tables.tasks.ladders) {
        lists.maintask.push_back(describe(rule, visit));
    }
    return lists;
}

Gift claim(const DailyTaskRule& rule, Visit& visit) {
    const DailyTask task = describe(rule, visit);
    // The check stands before the first write, so that a refusal changes nothing. The reason tells
    // a second claim from one made too early.
    require(isClaimable(task), task.getRewards ? reason::alreadyTaken : reason::notReady);
    visit.player.today.claimedTasks.push_back(rule.id);
    const Gift gift = rewardOf(rule, visit);
    // Later calls of describe read the gift from here instead of computing it again.
    visit.player.today.paidTasks[rule.id] = gift;
    return gift;
}

Gift claim(const LadderRule& rule, Visit& visit) {
    const MainTask task = describe(rule, visit);
    require(task.isRewardWaiting(), reason::notReady);
    // One claim pays one step, even if several targets are reached. After step 2 is stored, the
    // next description offers step 3.
    visit.player.ladderSteps[rule.id] = task.step;
    Gift gift = visit.tables.rewards.mainTaskReward(rule.id, task.step, visit.player.channel);
    // The task was described before the step was stored, so allCount is still the target level of
    // the step being paid. This experience replaces the amount from the reward table.
    if (rule.measure.value == Measure::PlayerLevel) {
        gift.experience = catalog::levelTaskExperience(task.allCount);
    }
    return gift;
}

TaskClaimReply claimTask(Visit& visit) {
    const std::string id = visit.request.body<TaskClaim>().taskid;
    const TaskRules& rules = visit.tables.tasks;
    const auto daily = std::ranges::find(rules.daily, id, &DailyTaskRule::id);
    const auto ladder = std::ranges::find(rules.ladders, id, &LadderRule::id);
    // An id found in neither list is refused here, because the next statement dereferences the
    // ladder's iterator whenever no daily rule matched.
    require(daily != rules.daily.end() || ladder != rules.ladders.end());
    give(visit.player, daily != rules.daily.end() ? claim(*daily, visit) : claim(*ladder, visit), visit.tables);
    // Counted after the gift, so that the reply reflects both the claim and what the gift changed
    // in the player.
    const ClaimableTasks left = claimableTasks(visit);
    return {.task = listTasks(visit), .general = visit.player.general, .dayCount = left.daily, .mainCount = left.main};
}

} // namespace

// Builds the full lists just to count them, so the numbers follow the same conditions as the task
// page. The list of changes in User.cpp uses it as well.
ClaimableTasks claimableTasks(const Visit& visit) {
    const TaskLists lists = listTasks(visit);
    return {.daily = static_cast<int>(std::ranges::count_if(lists.daytask, isClaimable)),
            .main = static_cast<int>(std::ranges::count_if(lists.maintask, &MainTask::isRewardWaiting))};
}

void addTaskRoutes(Router& router) {
    router.get("task", listTasks);
    router.post("task", claimTask);
}

} // namespace torvane::server
