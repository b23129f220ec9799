#pragma once

#include "protocol/Announcement.h"

namespace torvane::protocol {

/// A channel's account has none of these.
enum class AccountType { Named = 1, Guest = 3 };

/// The body that asks for a login code, or registers.
struct LoginRequest : Record {
    std::optional<std::string> userName;
    /// The MD5 digest of the password.
    std::optional<std::string> password;
    std::optional<AccountType> accountType;
    std::string channelCode;
    std::optional<std::string> channelUId;
    /// The channel's access token, or the last login token.
    std::optional<std::string> token;

    void fields(Fields& field);
};

struct LoginAnswer : Record {
    Id id = 0;
    std::string token;
    std::string userName;
    std::string password;
    std::optional<AccountType> accountType;
    Id groupId = 0;
    std::string groupName;
    /// The game server of the group: a host, perhaps with a port.
    std::string ipAddress;
    /// False while the group is under maintenance.
    bool serverstatus = true;
    std::string channelId;
    std::string inviteCode;
    std::string channelUId;
    std::optional<std::vector<Announcement>> announcement;

    void fields(Fields& field);
};

/// The body that stores the chosen group or, with `bindingname`, turns a guest into a named account.
struct AccountUpdate : Record {
    Id id = 0;
    std::optional<std::string> userName;
    std::optional<std::string> bindingname;
    std::optional<std::string> password;
    std::optional<int> status;
    std::optional<AccountType> accountType;
    std::optional<Id> groupId;

    void fields(Fields& field);
};

struct ServerGroup : Record {
    Id id = 0;
    std::string groupName;
    /// False while the group is under maintenance.
    bool status = true;
    int userCount = 0;
    /// 1 when the group is marked as crowded.
    int hot = 0;

    void fields(Fields& field);
};

/// The server's wall clock.
struct ServerTime : Record {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    void fields(Fields& field);
};

} // namespace torvane::protocol
