/*
 * Pays the daily sign-in and the seven-day bonus, and lists the month's rewards.
 */
#include "server/Gifts.h"
#include "server/areas/Areas.h"

namespace torvane::server {
namespace {

using namespace protocol;

// A second claim on one day is the retry of a lost answer: it gets the records and no reward.

ProgressUpdate signIn(Visit& visit) {
    General& general = visit.player.general;
    if (!general.signedToday) {
        // signDay counts claims, not dates, and is used before it is raised: at 0 it picks the
        // first reward.
        const CalendarDay& day = visit.tables.rules.calendar.at(general.signDay);
        give(visit.player, day, visit.tables);
        // The reward is given twice from the day's VIP level up: a day with vip 2 doubles for
        // level 3, and one with 0 for nobody.
        if (day.vip > 0 && general.isVip >= day.vip) {
            give(visit.player, day, visit.tables);
        }
        general.signedToday = 1;
        ++general.signDay;
    }
    return visit.player.belongings();
}

ProgressUpdate takeSevenDayBonus(Visit& visit) {
    General& general = visit.player.general;
    if (!general.sevenSigned) {
        general.sevenSigned = 1;
        ++general.sevenDay;
        // Unlike signDay, sevenDay is raised first, so the first gift is number 1 when the count
        // starts at 0.
        give(visit.player, visit.tables.rewards.sevenDayGift(general.sevenDay, visit.player.channel), visit.tables);
    }
    return visit.player.belongings();
}

} // namespace

SignMonth signMonth(const Visit& visit) {
    SignMonth month;
    for (int index = 0; index < visit.now.daysInMonth(); ++index) {
        const CalendarDay& day = visit.tables.rules.calendar.at(index);
        month.push_back({toRewardItem(day), day.vip});
    }
    return month;
}

void addSignInRoutes(Router& router) {
    router.get("users/signdata", signMonth);
    router.post("users/sign", signIn);
    router.post("users/sevensign", takeSevenDayBonus);
}

} // namespace torvane::server
