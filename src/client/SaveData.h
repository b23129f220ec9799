#pragma once

#include <functional>

#include "protocol/Account.h"

namespace torvane {

/// An account that has logged in here. Empty texts are absent.
struct AccountRecord : protocol::Record {
    /// 0 until the first registration.
    protocol::Id userId = 0;
    std::optional<protocol::AccountType> accountType;
    std::string userName;
    /// The password's digest and the login token. They are kept in the credential store, never in the save file.
    std::string password;
    std::string token;
    protocol::Id groupId = 0;
    std::string groupName;
    std::string serverIP;
    /// False while the group of the last login is under maintenance.
    bool serverstatus = true;
    std::string channelId;
    std::string channelUId;
    std::string inviteCode;
    int resetCount = 0;

    bool isRegistered() const { return userId != 0; }
    bool isGuest() const { return accountType == protocol::AccountType::Guest; }

    void fields(protocol::Fields& field);
};

/// The squad that earns coins while it is away.
struct IdleExpedition : protocol::Record {
    /// Unit names.
    std::string hero;
    std::vector<std::string> soldier;
    /// Earned up to `changeTeamTime` and not handed out yet.
    int profit = 0;
    int profitPerHour = 0;
    int maxProfit = 0;
    /// Seconds on the server's clock from which the rate runs; 0 until earning has begun.
    int64_t changeTeamTime = 0;

    void fields(protocol::Fields& field);
};

/// A hero or a soldier of the roster that the game kept before the server did.
struct LegacyUnit : protocol::Record {
    int level = 0;
    /// By slot word: the item key, then its star level.
    std::map<std::string, std::vector<std::string>> equip;

    void fields(protocol::Fields& field);
};

struct LegacyGeneral : protocol::Record {
    int coins = 0;

    void fields(protocol::Fields& field);
};

/// What the game remembers on this machine.
struct SaveData : protocol::Record {
    /// Set once the seed save has been merged in.
    bool tag = false;
    /// "English", "Chinese" or "TraditionalChinese"; empty until one is chosen.
    std::string language;
    AccountRecord account;
    /// The named accounts, in the order of their first login.
    std::vector<AccountRecord> users;
    /// The guests for whom a payment waits. A guest is never among `users`, so without these a payment of a guest
    /// that has since made way for another account would wait for a login that nobody could make.
    std::vector<AccountRecord> payingGuests;
    IdleExpedition expeditionTeam;

    /// The legacy roster, by unit name or item id. An item has a 1 for each star level at which it is owned.
    LegacyGeneral general;
    std::map<std::string, LegacyUnit> hero;
    std::map<std::string, LegacyUnit> soldier;
    std::map<std::string, std::vector<int>> item;

    /// Adds the current account to `users`, unless it is a guest or one of exactly that name is there. A paying guest
    /// that was bound to this name is one of the named accounts from now on.
    void rememberAccount();

    /// Keeps the current account among the paying guests while it is a guest that `hasPayment`, and lets go of each
    /// paying guest that no longer has one.
    void keepPayingGuests(const std::function<bool(protocol::Id playerId)>& hasPayment);

    void fields(protocol::Fields& field);
};

} // namespace torvane
