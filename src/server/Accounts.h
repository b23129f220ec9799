#pragma once

#include <optional>

#include "protocol/Account.h"

namespace torvane::server {

class Database;

struct Account {
    protocol::Id id = 0;
    std::string name;
    /// None for the account of a store channel, which `channelUser` identifies instead of a password.
    std::optional<protocol::AccountType> type;
    std::string passwordHash;
    std::string channel;
    std::string channelUser;
    protocol::Id groupId = 0;
    std::string inviteCode;
    /// Empty while logged out.
    std::string tokenHash;

    bool holdsToken(std::string_view token) const;

    /// Replaces the token. Only its hash is kept, so the one returned is the only copy.
    std::string issueToken();
};

/// The stored accounts.
class Accounts {
public:
    explicit Accounts(Database& database) : database_(database) {}

    std::optional<Account> withId(protocol::Id id) const;
    std::optional<Account> named(const std::string& name) const;
    std::optional<Account> ofChannel(const std::string& channel, const std::string& channelUser) const;
    int countInGroup(protocol::Id groupId) const;

    /// Stores the account, and gives a new one its id.
    void save(Account& account);

private:
    Database& database_;
};

} // namespace torvane::server
