/*
 * Turns rows of the accounts table into Account values and back. The three look-ups share read(),
 * which takes the first row or gives none. An Account is a copy, so a change such as a new token
 * lasts only once save() has stored it.
 */
#include "server/Accounts.h"

#include "base/Digest.h"
#include "server/Database.h"
#include "server/Passwords.h"

namespace torvane::server {
namespace {

std::optional<Account> read(SQLite::Statement row) {
    if (!row.executeStep()) {
        return std::nullopt;
    }
    // Type 0 stands for no type, as save() writes it.
    const int type = row.getColumn("type");
    return Account{.id = row.getColumn("id").getInt64(),
                   .name = row.getColumn("name").getString(),
                   .type = type == 0 ? std::nullopt : std::optional(protocol::AccountType(type)),
                   .passwordHash = row.getColumn("password_hash").getString(),
                   .channel = row.getColumn("channel").getString(),
                   .channelUser = row.getColumn("channel_user").getString(),
                   .groupId = row.getColumn("group_id").getInt64(),
                   .inviteCode = row.getColumn("invite_code").getString(),
                   .tokenHash = row.getColumn("token_hash").getString()};
}

} // namespace

bool Account::holdsToken(std::string_view token) const {
    // An empty tokenHash matches no token, not even an empty one, since a SHA-256 digest in hex
    // has 64 characters.
    return tokenHash == sha256Hex(token);
}

std::string Account::issueToken() {
    std::string token = makeSecret();
    tokenHash = sha256Hex(token);
    return token;
}

std::optional<Account> Accounts::withId(protocol::Id id) const {
    return read(database_.query("SELECT * FROM accounts WHERE id = ?", id));
}

std::optional<Account> Accounts::named(const std::string& name) const {
    // Names are unique only among accounts without a channel user, so the others are left out.
    return read(database_.query("SELECT * FROM accounts WHERE name = ? AND channel_user = ''", name));
}

std::optional<Account> Accounts::ofChannel(const std::string& channel, const std::string& channelUser) const {
    return read(database_.query("SELECT * FROM accounts WHERE channel = ? AND channel_user = ? AND channel_user <> ''",
                                channel, channelUser));
}

int Accounts::countInGroup(protocol::Id groupId) const {
    return database_.number("SELECT count(*) FROM accounts WHERE group_id = ?", groupId);
}

void Accounts::save(Account& account) {
    // The values follow the column order of the table. An id of 0 becomes NULL, for which SQLite
    // assigns a new id.
    database_.execute("REPLACE INTO accounts VALUES (nullif(?, 0), ?, ?, ?, ?, ?, ?, ?, ?)", account.id, account.name,
                      account.type ? static_cast<int>(*account.type) : 0, account.passwordHash, account.channel,
                      account.channelUser, account.groupId, account.inviteCode, account.tokenHash);
    // Replacing account 7 inserts its row again as 7, so this holds for old accounts too.
    account.id = database_.lastInsertedId();
}

} // namespace torvane::server
