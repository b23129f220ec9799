#pragma once

#include <map>

#include "protocol/Envelope.h"
#include "server/Accounts.h"
#include "server/Context.h"
#include "server/Request.h"

namespace torvane::server {

/// Accounts, server groups and the clock: everything below `auth/`.
class LoginServer {
public:
    explicit LoginServer(int passwordCost) : passwordCost_(passwordCost) {}

    /// `path` is what follows the server's base address. Throws Refusal.
    protocol::Envelope answer(std::string_view path, const Request& request, const Context& context);

    /// Stores a new account with a name and a password. Refuses a name that is taken or unfit.
    Account createNamed(const std::string& name, const std::string& digest, const Context& context) const;

private:
    /// What a one-time code stands for. The login answer hands the digest back, and it is kept nowhere else.
    struct Ticket {
        protocol::Id accountId = 0;
        std::string digest;
        int64_t expires = 0;
    };

    std::string registerAccount(const protocol::LoginRequest& login, const Context& context);
    std::string checkAccount(const protocol::LoginRequest& login, const Context& context);
    std::string issueCode(const Account& account, const std::string& digest, const Moment& now);
    protocol::LoginAnswer logIn(const Request& request, const Context& context);
    void update(const Request& request, const Context& context) const;
    void setCredentials(Account& account, const std::string& name, const std::string& digest,
                        const Accounts& accounts) const;

    int passwordCost_;
    std::map<std::string, Ticket> tickets_;
};

} // namespace torvane::server
