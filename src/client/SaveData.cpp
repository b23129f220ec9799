/*
 * Lists the keys under which the save record and its parts are stored, and keeps the two lists of
 * earlier accounts. `users` holds accounts with a name and `payingGuests` those guests for whom a
 * payment waits; an account that gains a name moves from one to the other. Neither list method
 * writes to disk, so the caller has to save afterwards.
 */
#include "client/SaveData.h"

#include <algorithm>

namespace torvane {

using protocol::Fields;

void AccountRecord::fields(Fields& field) {
    field("userId", userId);
    field("accountType", accountType);
    field.sparse("userName", userName);
    field.sparse("password", password);
    field.sparse("token", token);
    field.sparse("groupId", groupId);
    field.sparse("groupName", groupName);
    field.sparse("serverIP", serverIP);
    field("serverstatus", serverstatus);
    field.sparse("channelId", channelId);
    field.sparse("channelUId", channelUId);
    field.sparse("inviteCode", inviteCode);
    field("resetCount", resetCount);
}

void IdleExpedition::fields(Fields& field) {
    field("hero", hero);
    field("soldier", soldier);
    field("profit", profit);
    field("profitPerHour", profitPerHour);
    // The capital letter belongs to the stored key. Under another spelling, the value in existing
    // saves would no longer be found.
    field("MaxProfit", maxProfit);
    field("changeTeamTime", changeTeamTime);
}

void LegacyUnit::fields(Fields& field) {
    field("level", level);
    field.sparse("equip", equip);
}

void LegacyGeneral::fields(Fields& field) {
    field("coins", coins);
}

void SaveData::fields(Fields& field) {
    field.sparse("tag", tag);
    field.sparse("language", language);
    field("Account", account);
    field.sparse("Users", users);
    field.sparse("PayingGuests", payingGuests);
    field("ExpeditionTeam", expeditionTeam);
    field("General", general);
    field("Hero", hero);
    field("Soldier", soldier);
    field("Item", item);
}

void SaveData::rememberAccount() {
    if (account.isGuest()) {
        return;
    }
    // The match is by id, since a guest that is bound to a name keeps its id. This runs before the
    // search by name, so the guest's entry goes even when the name is already listed.
    std::erase_if(payingGuests, [this](const AccountRecord& guest) { return guest.userId == account.userId; });
    if (std::ranges::find(users, account.userName, &AccountRecord::userName) == users.end()) {
        users.push_back(account);
    }
}

void SaveData::keepPayingGuests(const std::function<bool(protocol::Id playerId)>& hasPayment) {
    // Example: with guests 7 and 8 listed, 8 logged in and a payment only for 8, this drops 7, and
    // the code below refreshes the entry of 8.
    std::erase_if(payingGuests, [&hasPayment](const AccountRecord& guest) { return !hasPayment(guest.userId); });
    if (!account.isRegistered() || !account.isGuest() || !hasPayment(account.userId)) {
        return;
    }
    // Its token is new at each login.
    const auto kept = std::ranges::find(payingGuests, account.userId, &AccountRecord::userId);
    // Replacing a known guest in place keeps each id in the list just once.
    if (kept == payingGuests.end()) {
        payingGuests.push_back(account);
    } else {
        *kept = account;
    }
}

} // namespace torvane
