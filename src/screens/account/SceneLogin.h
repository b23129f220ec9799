#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/AccountParams.h"

namespace torvane {

class ScrollView;
struct AccountRecord;
struct ChannelKeys;
struct ChannelLoginResult;

/// The first screen: log the current account in, pick a saved one, register, or play as a guest. On a channel build
/// every route goes through the channel's own login.
class SceneLogin final : public OriginalScene {
public:
    SceneLogin(App& app, LoginParams params) : OriginalScene(app, "LoginUI"), params_(params) {}

private:
    void createBackground() override;
    void createUI() override;
    void didShow() override;

    void keepPayingGuests();
    void showAccount();
    void wireControls();
    void onTapWithClick(Node& control, Action action);

    /// The channel's login on a channel build, else the action.
    void viaChannelOr(const Action& action);
    void pressLogin();
    void pressGuest();
    void logInAs(const AccountRecord& record);

    void toggleDropDown();
    void listAccounts();
    Group& addAccountRow(const AccountRecord& account);
    Group& addRow(const std::string& caption);
    void forgetAccount(const std::string& name);

    void startChannelLogin(const std::optional<ChannelKeys>& keys);
    void takeChannelResult(const ChannelLoginResult& result);

    LoginParams params_;
    Handle<ScrollView> accountList_;
};

} // namespace torvane
