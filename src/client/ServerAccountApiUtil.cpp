/*
 * Talks to the login server: login, registration, choice of a group, binding a guest to a name,
 * invite codes, logout and time. Login and registration take two chained requests, the first for a
 * code and the second to trade it for the LoginAnswer, which adopt() copies into the local
 * account. Changes to an account are made locally only in the store function, so a failed request
 * leaves the account as it was. Authorised requests take their credentials from the current
 * account when they are built, so a change of account does not reach a request that already
 * exists.
 */
#include "client/ServerAccountApiUtil.h"

#include "base/Digest.h"
#include "client/LocalSave.h"
#include "client/ServerData.h"
#include "client/ServerLink.h"

namespace torvane {

using namespace protocol;

namespace {

// AccountRecord marks an absent text by leaving it empty, the request bodies by nullopt; this
// translates between the two.
std::optional<std::string> unlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace

Request<LoginAnswer> ServerAccountApiUtil::login(const AccountRecord& account) const {
    return codeThenLogin("code", account);
}

Request<LoginAnswer> ServerAccountApiUtil::userRegister(const AccountRecord& account) const {
    return codeThenLogin("regist", account);
}

// Login and registration differ only in `operation`, the path of the first request. Both the
// follow-up and the store keep `this`, so this object has to live until the reply has been
// handled.
Request<LoginAnswer> ServerAccountApiUtil::codeThenLogin(std::string_view operation,
                                                         const AccountRecord& account) const {
    const LoginRequest body{.userName = unlessEmpty(account.userName),
                            .password = unlessEmpty(account.password),
                            .accountType = account.accountType,
                            .channelCode = link_.channelCode,
                            .channelUId = unlessEmpty(account.channelUId),
                            .token = unlessEmpty(account.token)};
    Exchange exchange{restRequest("POST", link_.loginUrl({operation}), toText(body))};
    exchange.followUp = [this](std::string_view content) {
        const auto code = fromText<std::string>(content);
        // Throwing here ends the exchange before a second request is made with a code that cannot
        // work.
        if (code.empty()) {
            throw ProtocolError("the login code is empty");
        }
        return restRequest("POST", link_.loginUrl({"login"}, {{"code", code}, {"channelCode", link_.channelCode}}));
    };
    return {link_, std::move(exchange), [this](const LoginAnswer& answer) { adopt(answer); }};
}

void ServerAccountApiUtil::adopt(const LoginAnswer& answer) const {
    // The check comes before the first assignment, so a refused answer changes nothing. An id of 0
    // would make the account look unregistered.
    if (answer.id == 0 || answer.token.empty()) {
        throw ProtocolError("the login answer names no account");
    }
    AccountRecord& account = link_.game.account;
    // All fields are overwritten except `resetCount`, which the answer does not carry. The
    // password digest is also taken from the answer, even if the player logged in with another
    // one.
    account.userName = answer.userName;
    account.password = answer.password;
    account.userId = answer.id;
    account.token = answer.token;
    account.groupId = answer.groupId;
    account.accountType = answer.accountType;
    account.serverIP = answer.ipAddress;
    account.serverstatus = answer.serverstatus;
    account.groupName = answer.groupName;
    account.channelId = answer.channelId;
    account.inviteCode = answer.inviteCode;
    account.channelUId = answer.channelUId;
    // Without a new announcement the earlier one stays.
    if (answer.announcement) {
        link_.serverData.announcement = *answer.announcement;
    }
    link_.resetGameUrl();
    // Saving comes last so that the file also holds what rememberAccount() changes in the account
    // lists.
    link_.game.rememberAccount();
    link_.game.save();
}

Request<std::vector<ServerGroup>> ServerAccountApiUtil::getGroupList() const {
    // This request carries the token in its query and sends no Authorization header. The list is
    // not stored and reaches only the callback.
    const std::string url =
        link_.loginUrl({"area"}, {{"token", link_.game.account.token}, {"channelCode", link_.channelCode}});
    return {link_, {{.url = url}}, {}};
}

Request<Nothing> ServerAccountApiUtil::updateAccount(Id groupId) const {
    // The store below captures this reference, which stands for the LocalSave itself. It stays
    // valid after the method has returned, as long as the LocalSave lives.
    LocalSave& game = link_.game;
    const AccountUpdate body{.id = game.account.userId,
                             .userName = unlessEmpty(game.account.userName),
                             .password = unlessEmpty(game.account.password),
                             .status = 0,
                             .accountType = game.account.accountType,
                             .groupId = groupId};
    return {link_, {authorisedPost(link_.loginUrl({"update"}), toText(body))}, [&game, groupId](const Nothing&) {
                // The new group is taken on only after the server has agreed, so until then the
                // account still names the old one.
                game.account.groupId = groupId;
                // It told of the group that was left.
                game.account.serverstatus = true;
                game.save();
            }};
}

Request<Nothing> ServerAccountApiUtil::updateAccount(const std::string& name, const std::string& passwordDigest) const {
    // The new name travels as `bindingname`, and the id stays the same: a guest with id 7 is still
    // player 7 after the binding.
    const AccountUpdate body{.id = link_.game.account.userId,
                             .bindingname = name,
                             .password = passwordDigest,
                             .accountType = AccountType::Named};
    return {link_,
            {authorisedPost(link_.loginUrl({"update"}), toText(body))},
            [this, name, passwordDigest](const Nothing&) {
                LocalSave& game = link_.game;
                // Name and type must be set before rememberAccount(), which returns at once for a
                // guest and searches `users` by name. With the old type, the newly named account
                // would not be listed.
                game.account.userName = name;
                game.account.password = passwordDigest;
                game.account.accountType = AccountType::Named;
                link_.resetGameUrl();
                game.rememberAccount();
                game.save();
            }};
}

// Returns a bare HttpRequest so that it can be the second half of a chain, as in
// ServerEventApiUtil::checkInvite().
HttpRequest ServerAccountApiUtil::updateInviteCode(const std::string& inviteCode) const {
    return authorisedPost(
        link_.loginUrl({"invitecode"}, {{"userId", link_.game.account.userId}, {"inviteCode", inviteCode}}));
}

void ServerAccountApiUtil::logout() const {
    // Nobody waits for this reply: there is no owner, no callback and no indicator, and a failure
    // goes unseen. The id and credentials are copied into the request before it is sent, so the
    // account may change right afterwards.
    Request<Nothing>(link_, {authorisedPost(link_.loginUrl({"logout", link_.game.account.userId}))}, {})
        .silently()
        .send();
}

Request<ServerTime> ServerAccountApiUtil::getTime() const {
    // Unlike the group list, this sends neither a token nor a channel code, so it does not depend
    // on the account.
    return {link_, {{.url = link_.loginUrl({"time"})}}, {}};
}

// Chooses between two kinds of credentials by whether there is a password digest. Name "ann" with
// digest "d1" gives "Basic " and the Base64 of "ann:d1", which is "YW5uOmQx"; an account without a
// digest gives "Bearer " and its token.
HttpRequest ServerAccountApiUtil::authorisedPost(std::string url, std::string body) const {
    const AccountRecord& account = link_.game.account;
    HttpRequest request = restRequest("POST", std::move(url), std::move(body));
    // The digest outlives a logout, after which a guest may still want to bind. A channel's account has only its token.
    request.headers["Authorization"] = account.password.empty()
                                           ? "Bearer " + account.token
                                           : "Basic " + toBase64(account.userName + ":" + account.password);
    return request;
}

} // namespace torvane
