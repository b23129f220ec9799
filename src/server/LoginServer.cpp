#include "server/LoginServer.h"

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Strings.h"
#include "server/Passwords.h"
#include "server/Refusal.h"

namespace torvane::server {
namespace {

using namespace protocol;

constexpr size_t longestText = 128;
constexpr int codeLifetimeSeconds = 300;
constexpr int crowdedFrom = 100;
constexpr std::string_view logoutPath = "auth/logout/";

/// The password of "Basic base64(name:password)".
std::string basicPassword(std::string_view encoded) {
    return split(fromBase64(encoded).value_or(""), ':').back();
}

/// The account that a request names, if its Authorization header holds that account's token or password digest.
Account provenAccount(Id id, const Request& request, const Accounts& accounts) {
    const std::optional<Account> account = accounts.withId(id);
    const std::vector<std::string> words = split(request.header("authorization"), ' ');
    require(account && words.size() == 2, reason::expiredToken);
    const bool isProven = words[0] == "Bearer"
                              ? account->holdsToken(words[1])
                              : words[0] == "Basic" && matchesPassword(basicPassword(words[1]), account->passwordHash);
    require(isProven, reason::expiredToken);
    return *account;
}

Account blankAccount(const Context& context) {
    return {.groupId = context.tables.rules.groups.at(0).id};
}

std::string freeGuestName(const Accounts& accounts, Random& random) {
    std::string name;
    do {
        name = fmt::format("Guest{}", random.between(100'000, 999'999));
    } while (accounts.named(name));
    return name;
}

/// There is no store channel here to vouch for its user, so the first login makes the account.
Account channelAccount(const LoginRequest& login, const Context& context) {
    const std::string user = login.channelUId.value_or("");
    require(!user.empty() && user.size() <= longestText, reason::wrongPassword);
    Accounts accounts(context.database);
    if (const std::optional<Account> known = accounts.ofChannel(login.channelCode, user)) {
        return *known;
    }
    Account account = blankAccount(context);
    account.name = login.userName.value_or(user);
    account.channel = login.channelCode;
    account.channelUser = user;
    require(account.name.size() <= longestText, reason::badName);
    accounts.save(account);
    return account;
}

std::vector<ServerGroup> listGroups(const Context& context) {
    std::vector<ServerGroup> groups = context.tables.rules.groups;
    for (ServerGroup& group : groups) {
        group.userCount = Accounts(context.database).countInGroup(group.id);
        group.hot = group.userCount >= crowdedFrom;
    }
    return groups;
}

Envelope tellTime(const DateTime& date) {
    const ServerTime time{{}, date.year, date.month, date.day, date.hour, date.minute, date.second};
    return {.isSuccess = true, .content = toText(time), .isContentInline = true};
}

void storeInviteCode(const Request& request, Accounts accounts) {
    Account account = provenAccount(request.number("userId"), request, accounts);
    account.inviteCode = request.text("inviteCode");
    require(account.inviteCode.size() <= longestText);
    accounts.save(account);
}

void logOut(std::string_view id, const Request& request, Accounts accounts) {
    Account account = provenAccount(parseInt(id).value_or(0), request, accounts);
    account.tokenHash.clear();
    accounts.save(account);
}

} // namespace

Envelope LoginServer::answer(std::string_view path, const Request& request, const Context& context) {
    if (request.method() == "GET") {
        require(path == "auth/time" || path == "auth/area");
        return path == "auth/time" ? tellTime(context.now.date) : Envelope::success(toText(listGroups(context)));
    }
    require(request.method() == "POST");
    if (path == "auth/regist") {
        return Envelope::success(toText(registerAccount(request.body<LoginRequest>(), context)));
    }
    if (path == "auth/code") {
        return Envelope::success(toText(checkAccount(request.body<LoginRequest>(), context)));
    }
    if (path == "auth/login") {
        return Envelope::success(toText(logIn(request, context)));
    }
    if (path == "auth/update") {
        update(request, context);
    } else if (path == "auth/invitecode") {
        storeInviteCode(request, Accounts(context.database));
    } else {
        require(path.starts_with(logoutPath));
        logOut(path.substr(logoutPath.size()), request, Accounts(context.database));
    }
    return Envelope::success();
}

Account LoginServer::createNamed(const std::string& name, const std::string& digest, const Context& context) const {
    Accounts accounts(context.database);
    Account account = blankAccount(context);
    account.type = AccountType::Named;
    setCredentials(account, name, digest, accounts);
    accounts.save(account);
    return account;
}

std::string LoginServer::registerAccount(const LoginRequest& login, const Context& context) {
    if (!login.accountType) {
        return issueCode(channelAccount(login, context), "", context.now);
    }
    require(login.accountType == AccountType::Named || login.accountType == AccountType::Guest);
    // Every installation asks for a guest with the same seed name and password, so a guest gets its own.
    const bool isGuest = login.accountType == AccountType::Guest;
    Accounts accounts(context.database);
    const std::string name = isGuest ? freeGuestName(accounts, context.random) : login.userName.value_or("");
    const std::string digest = isGuest ? makeSecret() : login.password.value_or("");
    Account account = createNamed(name, digest, context);
    account.type = login.accountType;
    account.channel = login.channelCode;
    accounts.save(account);
    return issueCode(account, digest, context.now);
}

std::string LoginServer::checkAccount(const LoginRequest& login, const Context& context) {
    if (!login.accountType && !login.channelUId.value_or("").empty()) {
        return issueCode(channelAccount(login, context), "", context.now);
    }
    const std::optional<Account> account = Accounts(context.database).named(login.userName.value_or(""));
    require(account && login.password && matchesPassword(*login.password, account->passwordHash),
            reason::wrongPassword);
    return issueCode(*account, *login.password, context.now);
}

std::string LoginServer::issueCode(const Account& account, const std::string& digest, const Moment& now) {
    std::erase_if(tickets_, [&](const auto& entry) { return entry.second.expires < now.seconds; });
    std::string code = makeSecret();
    tickets_[code] = {account.id, digest, now.seconds + codeLifetimeSeconds};
    return code;
}

LoginAnswer LoginServer::logIn(const Request& request, const Context& context) {
    const auto ticket = tickets_.extract(request.text("code"));
    require(ticket && ticket.mapped().expires >= context.now.seconds, reason::expiredToken);
    Accounts accounts(context.database);
    Account account = accounts.withId(ticket.mapped().accountId).value();
    const ServerGroup* chosen = context.tables.group(account.groupId);
    const ServerGroup& group = chosen ? *chosen : context.tables.rules.groups.at(0);
    account.groupId = group.id;
    const std::string token = account.issueToken();
    accounts.save(account);
    const std::string host = request.header("host");
    return {.id = account.id,
            .token = token,
            .userName = account.name,
            .password = ticket.mapped().digest,
            .accountType = account.type,
            .groupId = group.id,
            .groupName = group.groupName,
            // Every group lives here, at whatever address the client reached us by.
            .ipAddress = host.empty() ? fmt::format("127.0.0.1:{}", defaultPort) : host,
            .serverstatus = group.status,
            .channelId = account.channel,
            .inviteCode = account.inviteCode,
            .channelUId = account.channelUser,
            .announcement = std::vector{Announcement{.content = context.tables.rules.announcement}}};
}

void LoginServer::update(const Request& request, const Context& context) const {
    const auto change = request.body<AccountUpdate>();
    Accounts accounts(context.database);
    Account account = provenAccount(change.id, request, accounts);
    if (change.bindingname) {
        require(account.type == AccountType::Guest, reason::alreadyBound);
        setCredentials(account, *change.bindingname, change.password.value_or(""), accounts);
        account.type = AccountType::Named;
    } else {
        require(change.groupId && context.tables.group(*change.groupId));
        account.groupId = *change.groupId;
    }
    accounts.save(account);
}

void LoginServer::setCredentials(Account& account, const std::string& name, const std::string& digest,
                                 const Accounts& accounts) const {
    require(!trim(name).empty() && name.size() <= longestText, reason::badName);
    require(!digest.empty() && digest.size() <= longestText);
    const std::optional<Account> holder = accounts.named(name);
    require(!holder || holder->id == account.id, reason::nameTaken);
    account.name = name;
    account.passwordHash = hashPassword(digest, passwordCost_);
}

} // namespace torvane::server
