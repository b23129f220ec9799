/*
 * Runs the three forms on which a name and password are typed. The base class builds text fields
 * on the places that the layout marks, rejects an empty name, and then hands over to the `commit`
 * of the derived screen. That screen makes its own checks and sends the request, in most cases
 * through `logIn`. Each complaint hides the fields, and closing its popup shows them again.
 */
#include "screens/account/AccountForms.h"

#include "base/Digest.h"
#include "engine/TextField.h"
#include "screens/account/LoginHandlers.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

// Counts bytes and not letters: 17 ASCII letters pass, but six characters of three UTF-8 bytes
// make 18 and are refused.
constexpr size_t longestNameBytes = 17;
constexpr std::string_view nameField = "account";
constexpr std::string_view passwordField = "password";
constexpr std::string_view confirmationField = "confirmation";

} // namespace

AccountForm::AccountForm(App& app, std::string layout, std::string fieldGroup, std::string commitEvent)
    : OriginalSceneNew(app, std::move(layout)),
      fieldGroup_(std::move(fieldGroup)),
      commitEvent_(std::move(commitEvent)) {}

void AccountForm::createUI() {
    // A layout without a confirmation simply gets two fields. The order matters, as the last field
    // added is the one that submits the form.
    for (const std::string_view name : {nameField, passwordField, confirmationField}) {
        if (Node* place = group(fieldGroup_).find(name)) {
            addField(*place);
        }
    }
    onClick("btn_back", [this] { app.scenes.previous(); });
    onClick("btn_commit", [this] { pressCommit(); });
}

void AccountForm::addField(Node& place) {
    const bool isSecret = place.name != nameField;
    const std::string_view hint = !isSecret                     ? "login_account"
                                  : place.name == passwordField ? "login_password"
                                                                : "login_confirm";
    auto& field =
        ui::replacePic(place, place.parent()->add<TextField>(TextFieldOptions{.size = {place.width(), place.height()},
                                                                              .style = app.ui.textStyle("ink", 24),
                                                                              .placeholder = text(hint),
                                                                              .isSecure = isSecret,
                                                                              .hasBackground = false}));
    // Touching a field empties it, so a text is typed anew rather than corrected. `fields_.back()`
    // is looked up when the event comes, by which time all fields exist; Enter in an earlier field
    // does nothing.
    field.onEdit = [this, &field](EditPhase phase) {
        if (phase == EditPhase::Began) {
            field.setText({});
        } else if (phase == EditPhase::Submitted && &field == fields_.back().get()) {
            pressCommit();
        }
    };
    fields_.emplace_back(field);
}

// Blurring comes with both showing and hiding, so no field keeps the focus behind a popup.
void AccountForm::setVisiable(bool areFieldsShown) {
    for (const auto& field : fields_) {
        field->blur();
        field->isVisible = areFieldsShown;
    }
}

void AccountForm::pressCommit() {
    // Counted before the checks, so the event stands for presses and not for accepted forms.
    app.flurry.add(commitEvent_);
    if (typed(nameField).empty()) {
        complain(smallPopup, "enter_username");
    } else {
        commit();
    }
}

bool AccountForm::checkNewAccount() {
    // An empty password could be registered, but never typed in again.
    if (typed(passwordField).empty() || typed(passwordField) != typed(confirmationField)) {
        complain(mediumPopup, "password_error");
        return false;
    }
    if (typed(nameField).size() > longestNameBytes) {
        complain(mediumPopup, "error_username");
        return false;
    }
    return true;
}

// The fields must be hidden before the popup opens; its OK button brings them back through
// `popListerner`.
void AccountForm::complain(Vec2 popupSize, std::string_view key) {
    setVisiable(false);
    showPopup({.size = popupSize, .text = text(key), .onOk = [this] { popListerner(); }});
}

std::string AccountForm::typed(std::string_view field) const {
    return group(fieldGroup_).get<TextField>(field).text();
}

// Only the MD5 digest of the password goes into the record. An empty password has a digest too, so
// emptiness must be tested on the typed text beforehand.
AccountRecord AccountForm::typedAccount() const {
    return {.accountType = protocol::AccountType::Named,
            .userName = typed(nameField),
            .password = md5Hex(typed(passwordField))};
}

void SceneRegister::commit() {
    if (checkNewAccount()) {
        setVisiable(false);
        logIn(app, *this, app.api.account.userRegister(typedAccount()));
    }
}

void SceneUserLogin::commit() {
    if (typed(passwordField).empty()) {
        complain(smallPopup, "enter_pass");
        return;
    }
    const ServerAccountApiUtil& api = app.api.account;
    // The same form serves both purposes: `registers` decides whether the name is sent as a new
    // account or as an existing one.
    logIn(app, *this, params_.registers ? api.userRegister(typedAccount()) : api.login(typedAccount()));
}

void SceneBinding::commit() {
    if (checkNewAccount()) {
        const AccountRecord bound = typedAccount();
        // The login waits for the update's callback, and uses the account that the game holds
        // rather than the typed one.
        app.api.account.updateAccount(bound.userName, bound.password).send(*this, [this] {
            logIn(app, *this, app.api.account.login(app.game.account));
        });
    }
}

} // namespace torvane
