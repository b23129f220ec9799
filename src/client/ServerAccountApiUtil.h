#pragma once

#include "client/Request.h"
#include "protocol/Account.h"

namespace torvane {

struct AccountRecord;

/// The requests of the login server. What they change of the account goes into the local save.
class ServerAccountApiUtil {
public:
    explicit ServerAccountApiUtil(ServerLink& link) : link_(link) {}

    /// Each asks for a one-time code and logs in with it; the answer becomes the current account.
    Request<protocol::LoginAnswer> login(const AccountRecord& account) const;
    Request<protocol::LoginAnswer> userRegister(const AccountRecord& account) const;

    Request<std::vector<protocol::ServerGroup>> getGroupList() const;

    /// Moves the account to another group.
    Request<protocol::Nothing> updateAccount(protocol::Id groupId) const;

    /// Binds the current guest to a name and a password's digest.
    Request<protocol::Nothing> updateAccount(const std::string& name, const std::string& passwordDigest) const;

    /// The second half of the event area's invite check.
    HttpRequest updateInviteCode(const std::string& inviteCode) const;

    /// Sent at once; nobody waits for the answer.
    void logout() const;

    Request<protocol::ServerTime> getTime() const;

private:
    Request<protocol::LoginAnswer> codeThenLogin(std::string_view operation, const AccountRecord& account) const;
    void adopt(const protocol::LoginAnswer& answer) const;

    /// A POST that names the current account, with the proof that it is ours.
    HttpRequest authorisedPost(std::string url, std::string body = {}) const;

    ServerLink& link_;
};

} // namespace torvane
