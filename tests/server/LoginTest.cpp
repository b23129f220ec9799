#include "base/Files.h"
#include "base/Strings.h"
#include "protocol/Account.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

class Login : public ServerTest {
protected:
    Envelope send(const std::string& method, const std::string& path, const std::string& body = "",
                  const std::string& authorization = "") {
        const std::string url = fmt::format("http://localhost:7001{}auth/{}", loginServerPath, path);
        return Envelope::parse(server.answer({method, url, {{"Authorization", authorization}}, body})).value();
    }

    LoginAnswer logIn(const std::string& path, const std::string& body) {
        const auto code = Caller::contentOf<std::string>(send("POST", path, body));
        return Caller::contentOf<LoginAnswer>(send("POST", "login?channelCode=0&code=" + code));
    }

    LoginAnswer newGuest() { return logIn("regist", R"({"userName":"seed","password":"seed","accountType":3})"); }

    Caller callerOf(const LoginAnswer& login) { return {server, {.id = login.id, .token = login.token}}; }

    static std::string proofOf(const LoginAnswer& login) {
        return "Basic " + toBase64(login.userName + ":" + login.password);
    }

    static std::string credentials(const std::string& name, const std::string& digest) {
        return toText(LoginRequest{.userName = name, .password = digest, .accountType = AccountType::Named});
    }
};

TEST_F(Login, TellsTheTimeAsAnObject) {
    const Envelope envelope = send("GET", "time");
    EXPECT_TRUE(envelope.isContentInline);
    EXPECT_EQ(Caller::contentOf<ServerTime>(envelope).hour, 9);
}

TEST_F(Login, WhatANewcomerIsToldHasATextInEveryLanguage) {
    const LoginAnswer guest = newGuest();
    std::vector keys{guest.announcement.value().at(0).content, callerOf(guest).get<MailList>("message").at(0).content};
    for (const ServerGroup& group : Caller::contentOf<std::vector<ServerGroup>>(send("GET", "area"))) {
        keys.push_back(group.groupName);
    }
    for (const char* language : {"English.txt", "Chinese.txt", "TraditionalChinese.txt"}) {
        const std::string texts = readFile(resourceDirectory() / "languages" / language);
        for (const std::string& key : keys) {
            EXPECT_TRUE(contains(texts, "\n" + key + " = ")) << language << " lacks " << key;
        }
    }
}

TEST_F(Login, EachGuestGetsAnAccountOfItsOwn) {
    const LoginAnswer first = newGuest();
    const LoginAnswer second = newGuest();
    EXPECT_NE(first.userName, second.userName);
    EXPECT_NE(first.password, second.password);
    EXPECT_EQ(first.accountType, AccountType::Guest);
    EXPECT_EQ(first.ipAddress, "localhost:7001");

    const LoginAnswer again = logIn("code", credentials(first.userName, first.password));
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(callerOf(first).refusal("users"), "Err_1");
    EXPECT_EQ(callerOf(again).general().name, first.userName);
}

TEST_F(Login, ChecksNamesPasswordsAndCodes) {
    logIn("regist", credentials("ann", "digest"));
    EXPECT_EQ(send("POST", "regist", credentials("ann", "other")).errorCode, "Err_name_taken");
    EXPECT_EQ(send("POST", "regist", credentials(" ", "other")).errorCode, "Err_name");
    EXPECT_EQ(send("POST", "code", credentials("ann", "other")).errorCode, "Err_password");
    EXPECT_EQ(send("POST", "code", R"({"userName":"ann"})").errorCode, "Err_password");

    const auto newCode = [&] {
        return "login?code=" + Caller::contentOf<std::string>(send("POST", "code", credentials("ann", "digest")));
    };
    const std::string used = newCode();
    EXPECT_TRUE(send("POST", used).isSuccess);
    EXPECT_FALSE(send("POST", used).isSuccess);
    const std::string stale = newCode();
    passHours(1);
    EXPECT_FALSE(send("POST", stale).isSuccess);
}

TEST_F(Login, AChannelUserNeverReachesANamedAccount) {
    const LoginAnswer named = logIn("regist", credentials("ann", "digest"));
    const std::string body = R"({"userName":"ann","channelCode":"14","channelUId":"u1"})";
    const LoginAnswer channel = logIn("code", body);
    EXPECT_NE(channel.id, named.id);
    EXPECT_FALSE(channel.accountType);
    EXPECT_EQ(logIn("code", body).id, channel.id);
    EXPECT_EQ(send("POST", fmt::format("logout/{}", channel.id), "", proofOf(channel)).errorCode, "Err_1");
}

TEST_F(Login, OnlyTheOwnerBindsAGuestEvenAfterALogout) {
    const LoginAnswer guest = newGuest();
    const LoginAnswer thief = newGuest();
    const std::string binding = toText(AccountUpdate{.id = guest.id, .bindingname = "ann", .password = "digest"});
    const std::string logout = fmt::format("logout/{}", guest.id);
    for (const std::string& forged : {std::string(), proofOf(thief), "Bearer " + thief.token, std::string("Basic !")}) {
        EXPECT_EQ(send("POST", "update", binding, forged).errorCode, "Err_1");
        EXPECT_EQ(send("POST", logout, "", forged).errorCode, "Err_1");
        EXPECT_EQ(send("POST", fmt::format("invitecode?userId={}&inviteCode=1", guest.id), "", forged).errorCode,
                  "Err_1");
    }

    EXPECT_TRUE(send("POST", logout, "", "Bearer " + guest.token).isSuccess);
    EXPECT_EQ(callerOf(guest).refusal("users"), "Err_1");
    EXPECT_TRUE(send("POST", "update", binding, proofOf(guest)).isSuccess);
    const LoginAnswer bound = logIn("code", credentials("ann", "digest"));
    EXPECT_EQ(bound.id, guest.id);
    EXPECT_EQ(bound.accountType, AccountType::Named);
    EXPECT_EQ(send("POST", "update", binding, proofOf(bound)).errorCode, "Err_bound");
}

TEST_F(Login, EachGroupHasItsOwnPlayer) {
    const LoginAnswer login = newGuest();
    const Caller caller = callerOf(login);
    const int coins = caller.post<General>("users", R"({"coins":1000})").coins;
    const auto groups = Caller::contentOf<std::vector<ServerGroup>>(send("GET", "area"));
    ASSERT_GE(groups.size(), 2U);
    EXPECT_EQ(groups[0].userCount, 1);

    EXPECT_TRUE(send("POST", "update", toText(AccountUpdate{.id = login.id, .groupId = 2}), proofOf(login)).isSuccess);
    EXPECT_EQ(caller.general().coins, coins - 1000);
    EXPECT_EQ(caller.get<General>("users?groupid=1").coins, coins);
    EXPECT_EQ(caller.get<General>("users?groupId=1").coins, coins);
    EXPECT_EQ(caller.post<General>("users", R"({"groupId":"1"})").coins, coins);
}

} // namespace
} // namespace torvane::server
