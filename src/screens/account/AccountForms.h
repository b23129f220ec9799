#pragma once

#include <vector>

#include "shell/OriginalScene.h"
#include "shell/params/AccountParams.h"

namespace torvane {

class TextField;
struct AccountRecord;

/// A screen on which a name and a password are typed. Its fields hide while a popup is up.
class AccountForm : public OriginalSceneNew {
public:
    void setVisiable(bool areFieldsShown) final;
    void popListerner() final { setVisiable(true); }

protected:
    /// The layout's group `fieldGroup` marks the places "account", "password" and perhaps "confirmation".
    AccountForm(App& app, std::string layout, std::string fieldGroup, std::string commitEvent);

    /// The form is filled in; a name has been typed.
    virtual void commit() = 0;

    /// For a new name and password: false, after a popup, unless both will do.
    bool checkNewAccount();
    void complain(Vec2 popupSize, std::string_view key);

    std::string typed(std::string_view field) const;
    AccountRecord typedAccount() const;

private:
    void createUI() final;
    void addField(Node& place);
    void pressCommit();

    std::string fieldGroup_;
    std::string commitEvent_;
    std::vector<Handle<TextField>> fields_;
};

/// Makes a new named account.
class SceneRegister final : public AccountForm {
public:
    explicit SceneRegister(App& app) : AccountForm(app, "RegisterUI", "accountgroup", "Btn_RegistSave") {}

private:
    void commit() override;
};

/// Logs in with a named account that is not the current one.
class SceneUserLogin final : public AccountForm {
public:
    SceneUserLogin(App& app, UserLoginParams params)
        : AccountForm(app, "UserLoginUI", "reggroup", "Btn_OtherAccountLogin"), params_(params) {}

private:
    void commit() override;

    UserLoginParams params_;
};

/// Gives the current guest a name and a password, and logs it in.
class SceneBinding final : public AccountForm {
public:
    explicit SceneBinding(App& app) : AccountForm(app, "BindingUI", "accountgroup", "Btn_BindLogin") {}

private:
    void commit() override;
};

} // namespace torvane
