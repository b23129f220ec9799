#include "server/Gifts.h"

#include <algorithm>

#include "catalog/GameData.h"
#include "catalog/Inventory.h"
#include "catalog/ItemId.h"
#include "catalog/UnitId.h"
#include "server/Roster.h"

namespace torvane::server {
namespace {

using namespace protocol;

/// Far enough below the end of an int for the client to add to it.
constexpr int64_t largestBalance = 1'999'999'999;
constexpr size_t mailboxSize = 50;

void credit(int& balance, int amount) {
    adjust(balance, amount, reason::badRequest);
}

void gainExperience(General& general, int amount, const catalog::RewardCatalog& rewards) {
    general.experience += amount;
    while (general.level < catalog::maxPlayerLevel && general.experience >= rewards.experienceGoal(general.level)) {
        general.experience -= rewards.experienceGoal(general.level);
        ++general.level;
        general.maxAction = actionCap(general.level);
        general.upgrade = true;
    }
    if (general.level == catalog::maxPlayerLevel) {
        general.experience = 0;
    }
}

void giveHero(HeroProgress& hero, const Rules& rules) {
    if (hero.level > 0) {
        hero.soulGem += rules.soulsPerSpareHero;
    } else {
        hero.level = 1;
        openSkills(hero);
    }
}

void giveItem(Player& player, const Gift& gift) {
    const auto kind = gift.count > 0 ? catalog::DropCate::Soul : catalog::DropCate::Equipment;
    catalog::creditItems(player, {{kind, gift.item, std::max(gift.count, 1)}});
    // These marks are the client's note of what it has yet to upload.
    for (HeroProgress& hero : player.heroes) {
        hero.needSave = false;
    }
    for (EquipmentSlot& slot : player.equipment.slots) {
        slot.needSave = false;
    }
}

} // namespace

void adjust(int& balance, int64_t change, Reason shortage) {
    require(balance + change >= 0, shortage);
    balance = static_cast<int>(std::min(balance + change, largestBalance));
}

void give(Player& player, const Gift& gift, const Tables& tables) {
    General& general = player.general;
    credit(general.coins, gift.coins);
    credit(general.diamonds, gift.diamonds);
    credit(general.pvpCoins, gift.pvpCoins);
    credit(general.actions, gift.actions);
    credit(general.sweepCount, gift.sweeps);
    gainExperience(general, gift.experience, tables.rewards);
    if (HeroProgress* hero = player.hero(gift.hero)) {
        giveHero(*hero, tables.rules);
    }
    if (!gift.item.empty()) {
        giveItem(player, gift);
    }
}

int actionCap(int playerLevel) {
    return catalog::defaultMaxAP + playerLevel - 1;
}

RewardItem toRewardItem(const Gift& gift) {
    RewardItem item{.coins = gift.coins,
                    .diamond = gift.diamonds,
                    .pvpCoins = gift.pvpCoins,
                    .actions = gift.actions,
                    .sweepCount = gift.sweeps,
                    .soulCount = gift.count};
    if (gift.item.starts_with("hero")) {
        item.herotype = catalog::unitNumber(gift.item);
    } else if (gift.item.starts_with("soldier")) {
        item.soldierType = catalog::unitNumber(gift.item);
    } else if (const auto piece = catalog::ItemId::parse(gift.item)) {
        item.herotype = piece->heroType;
        item.equipmentType = piece->equipmentType;
        item.equiomentQuality = piece->quality;
    }
    return item;
}

Gift soulGift(const std::string& soulId, int count) {
    const int number = catalog::unitNumber(soulId);
    const std::optional<catalog::ItemId> piece = catalog::ItemId::parse(soulId);
    const bool isHero = number <= heroCount && soulId == catalog::soulIdOf(catalog::heroName(number));
    const bool isSoldier = number <= catalog::soldierCount && soulId == catalog::soulIdOf(catalog::soldierName(number));
    const bool isPiece = number <= qualityCount && piece && soulId == piece->soulId();
    require(number >= 1 && (isHero || isSoldier || isPiece));
    requireWithin(count, 0, mostSoulGems);
    return count == 0 ? Gift{} : Gift{.item = soulId, .count = count};
}

Mail rewardMail(MailType type, const Gift& gift) {
    return {.messageType = type,
            .messageReward = {.coin = gift.coins, .diamond = gift.diamonds, .pvpCoin = gift.pvpCoins}};
}

void sendMail(Player& player, Mail mail, const Moment& now) {
    mail.id = ++player.lastId;
    mail.showDate = now.dateText(now.date.day);
    player.mail.insert(player.mail.begin(), std::move(mail));
    if (player.mail.size() > mailboxSize) {
        creditMail(player, player.mail.back());
        player.mail.pop_back();
    }
}

void creditMail(Player& player, const Mail& mail) {
    credit(player.general.coins, mail.messageReward.coin);
    credit(player.general.diamonds, mail.messageReward.diamond);
    credit(player.general.pvpCoins, mail.messageReward.pvpCoin);
}

} // namespace torvane::server
