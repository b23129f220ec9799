/*
 * Works out what the idle squad earns and pays it into the purse of the local save. The hourly
 * rate is a snapshot: startEarning computes it once and stores it with the time, and
 * handOutEarnings multiplies it by the seconds since. A changeTeamTime of 0 means that earning has
 * not begun, so startEarning must run before the first payout, or the seconds would be counted
 * from 0.
 */
#include "screens/pvp/expedition/IdleEarnings.h"

#include "catalog/Catalog.h"
#include "catalog/GameData.h"
#include "client/SaveData.h"
#include "protocol/Progress.h"

namespace torvane {

namespace {

constexpr int secondsPerHour = 3600;

// A negative price is in diamonds and is turned into coins: at 100 coins a diamond, -3 becomes
// 300. Other prices are coins already.
int inCoins(int price) {
    return price < 0 ? -price * catalog::diamondPrice : price;
}

int levelIn(const std::map<std::string, LegacyUnit>& roster, const std::string& name) {
    const auto found = roster.find(name);
    return found == roster.end() ? 0 : found->second.level;
}

/// The price of level 0 is what unlocks the hero.
int spentOnHero(const catalog::HeroCatalog& heroes, const std::string& name, int level) {
    int coins = 0;
    // Level 3 adds up the prices at 0, 1 and 2. A level without a price adds nothing.
    for (int from = 0; from < level; ++from) {
        coins += inCoins(heroes.getUpgradePrice(name, catalog::HeroUpgrade::Level, from).value_or(0));
    }
    return coins;
}

int spentOnSoldier(const catalog::SoldierCatalog& soldiers, const std::string& name, int level) {
    const catalog::SoldierRecord* soldier = soldiers.find(name);
    if (!soldier) {
        return 0;
    }
    int coins = inCoins(soldier->unlockPrice);
    for (int from = 0; from < level; ++from) {
        coins += inCoins(soldiers.getSoldierInfo({}, name, from, 0)->upgradePrice);
    }
    return coins;
}

} // namespace

int getExpeditionProfitPerHour(const catalog::Catalog& catalog, const SaveData& save) {
    const IdleExpedition& squad = save.expeditionTeam;
    int coins = spentOnHero(catalog.heroList, squad.hero, levelIn(save.hero, squad.hero));
    for (const std::string& name : squad.soldier) {
        coins += spentOnSoldier(catalog.soldierList, name, levelIn(save.soldier, name));
    }
    return coins;
}

void startEarning(const catalog::Catalog& catalog, SaveData& save, int64_t now) {
    if (save.expeditionTeam.changeTeamTime == 0) {
        save.expeditionTeam.profitPerHour = getExpeditionProfitPerHour(catalog, save);
        save.expeditionTeam.changeTeamTime = now;
    }
}

void handOutEarnings(SaveData& save, int64_t now) {
    IdleExpedition& squad = save.expeditionTeam;
    // A clock that was set back must not take coins away.
    const int64_t seconds = std::max<int64_t>(0, now - squad.changeTeamTime);
    // Multiplied before dividing, so that short spans count: 120 an hour over 90 seconds is 10800
    // / 3600 = 3 coins.
    const int64_t earned = squad.profit + squad.profitPerHour * seconds / secondsPerHour;
    save.general.coins += static_cast<int>(std::min<int64_t>(earned, squad.maxProfit));
    squad.profit = 0;
    squad.changeTeamTime = now;
}

} // namespace torvane
