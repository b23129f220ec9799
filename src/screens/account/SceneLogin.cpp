/*
 * Builds the login screen and turns its controls into a login, a change of scene or an edit of the
 * saved accounts. Creation first keeps the guests that paid, then shows the current account, then
 * wires the controls. A login ends in `logIn`, whether it comes from the current account, from a
 * row of the drop-down or from the channel's answer. On a channel build the login, register and
 * account controls start the channel's login instead, and its answer comes back to
 * `takeChannelResult`. The current account, the saved users and the paying guests are shared
 * through `app.game`.
 */
#include "screens/account/SceneLogin.h"

#include <algorithm>

#include "engine/Native.h"
#include "screens/account/LoginHandlers.h"
#include "services/Services.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr Vec2 logoPosition{130, 95};
constexpr Vec2 figurePosition{480, 320};
constexpr double rowHeight = 40;
constexpr double listPadding = 5;

/// What one channel calls every user who has not picked a name.
constexpr std::string_view unnamedChannelUser = "默认账号";

} // namespace

void SceneLogin::createBackground() {
    auto& scene = view().addAt<Image>(app.engine.centre(), "images/BGs/loginbg.png");
    // The picture grows to the screen's height but does not shrink: on a screen 768 high, one 640
    // high is scaled by 1.2 and one 800 high stays at 1.
    scene.setScale(std::max(1.0, app.engine.height() / scene.height()));
    // Only touches that no control takes get this far.
    onTouchBegan(scene, [this] { group("xiala").isVisible = false; });
}

void SceneLogin::createUI() {
    app.help.isFirstOverlayDayReward = true;
    app.help.clearStep2();
    app.ui.spineEditor.init(group("renwu"), {.file = "spine/luckDraw/monv"}, figurePosition)
        .setAnimation(0, "loop", true);
    view().addAt<Image>(logoPosition, "images/logo.png").name = "logo";
    label("others.version").setText(fmt::format("{} {}", text("version"), protocol::version));
    keepPayingGuests();
    showAccount();
    wireControls();
}

// On a channel build the login starts by itself as the screen shows. The logout in
// `ScenePlayerOverlay` passes `showUser` to hold that back, so after a logout the player has to
// touch a control first.
void SceneLogin::didShow() {
    if (app.re.isChannelBuild() && !params_.showUser) {
        const ServiceParams& params = app.services.params;
        startChannelLogin(app.re.isHuawei() ? std::optional(ChannelKeys{params.huaweiPayKey, params.huaweiBuoSecret})
                                            : std::nullopt);
    }
}

void SceneLogin::keepPayingGuests() {
    // Every login starts on this screen, so a guest that paid is kept before another account can take its place.
    const UnfinishedPayments& book = app.services.payments;
    // The book of unfinished payments is asked by player id, so a guest counts here by what the
    // book holds and not by its name.
    app.game.keepPayingGuests([&book](protocol::Id playerId) { return book.holdsPaymentOf(playerId); });
    app.game.save();
}

void SceneLogin::showAccount() {
    const AccountRecord& account = app.game.account;
    const bool isChannel = app.re.isChannelBuild();
    // Three cases follow: a named account, a known guest, and an account that is not registered
    // yet, for which both flags are false.
    const bool isNamed = account.isRegistered() && !account.isGuest();
    const bool isKnownGuest = account.isRegistered() && account.isGuest();
    label("Account.caption").setText(text("login_account") + ":");
    label("Account.userName").setText(isNamed ? account.userName : "");
    if (isKnownGuest) {
        // Just the closing bracket is added here, so the opening one has to come from the language
        // text.
        label("anniu.gust").setText(text("guest_btntext") + account.userName + ")");
    }
    // The guest button and the welcome node do not show together: a named account or a channel
    // build hides the first, and without either the second is hidden. Tencent hides the welcome
    // node in any case and shows a node of its own.
    node("anniu.gust").isVisible = !isNamed && !isChannel;
    node("anniu.welcome").isVisible = (isNamed || isChannel) && !app.re.isTencent();
    node("anniu.bangding").isVisible = isKnownGuest && !isChannel;
    node("btn_xiala").isVisible = !isChannel;
    node("tencent").isVisible = app.re.isTencent();
}

void SceneLogin::wireControls() {
    onClick("anniu.btn_denglu", [this] {
        app.flurry.add("Btn_Login");
        viaChannelOr([this] { pressLogin(); });
    });
    onClick("anniu.btn_zhuce", [this] {
        app.flurry.add("Btn_Regist");
        viaChannelOr([this] { app.scenes.gotoScene("SceneRegister"); });
    });
    // This control and `anniu.bangding` do without `viaChannelOr`, because `showAccount` hides
    // both on a channel build.
    onTapWithClick(node("anniu.gust"), [this] { pressGuest(); });
    onTapWithClick(node("anniu.bangding"), [this] {
        app.flurry.add("Btn_Bind");
        app.scenes.gotoScene("SceneBinding");
    });
    onTouchBegan(node("Account"), [this] { viaChannelOr([this] { app.scenes.gotoScene("SceneUserLogin"); }); });
    onClick("btn_xiala", [this] { toggleDropDown(); });
}

void SceneLogin::onTapWithClick(Node& control, Action action) {
    // A touch that went on to the background would hide the drop-down, and the rows of that list
    // are wired through here.
    control.swallowTouches();
    onTap(control, [this, action = std::move(action)] {
        app.music.playSoundEffect("common_click");
        action();
    });
}

// On a channel build the action is dropped, not kept until the channel's login is done.
void SceneLogin::viaChannelOr(const Action& action) {
    if (app.re.isChannelBuild()) {
        startChannelLogin({});
    } else {
        action();
    }
}

// A guest is sent to bind the account rather than logged in; playing on as a guest goes through
// `pressGuest`.
void SceneLogin::pressLogin() {
    const AccountRecord& account = app.game.account;
    if (!account.isRegistered()) {
        showPopup_M(text("register_msg"));
    } else if (account.isGuest()) {
        app.scenes.gotoScene("SceneBinding");
    } else {
        logInAs(account);
    }
}

void SceneLogin::pressGuest() {
    // The type is set on the current account before the call, so the record that goes out already
    // carries it. `logInAs` then registers a new guest or logs a known one in.
    app.game.account.accountType = protocol::AccountType::Guest;
    app.flurry.add("Btn_GuestLogin");
    logInAs(app.game.account);
}

void SceneLogin::logInAs(const AccountRecord& record) {
    const ServerAccountApiUtil& api = app.api.account;
    logIn(app, *this, app.game.account.isRegistered() ? api.login(record) : api.userRegister(record));
}

void SceneLogin::toggleDropDown() {
    app.flurry.add("Btn_ChooseAccount");
    Group& dropDown = group("xiala");
    dropDown.isVisible = !dropDown.isVisible;
    // The list is made at the first opening and kept while the screen lives. Later openings show
    // the same rows, which `forgetAccount` fills anew when it changes them.
    if (!accountList_) {
        const Node& area = node("xiala.area");
        accountList_ = dropDown.addAt<ScrollView>(
            area.position(), ScrollOptions{.size = {area.width(), area.height()}, .bottomPadding = listPadding});
        accountList_->name = "list";
        listAccounts();
    }
}

void SceneLogin::listAccounts() {
    // The old rows must go first, since `addRow` takes its place from the number of rows already
    // there.
    accountList_->content().removeChildren();
    for (const AccountRecord& user : app.game.users) {
        Group& row = addAccountRow(user);
        // The name is copied, because `forgetAccount` erases from the very vector that `user`
        // refers into.
        onTapWithClick(row.get("people.delete"), [this, name = user.userName] { forgetAccount(name); });
    }
    // A payment waits for the guest's login, so one tap must not lose the guest: it goes once the payment is credited.
    for (const AccountRecord& guest : app.game.payingGuests) {
        addAccountRow(guest).get("people.delete").remove();
    }
    Group& other = addRow(text("other"));
    other.get("people.delete").remove();
    onTapWithClick(other.get("people.area"), [this] {
        app.flurry.add("Btn_OtherAccount");
        app.scenes.gotoScene("SceneUserLogin");
    });
}

Group& SceneLogin::addAccountRow(const AccountRecord& account) {
    Group& row = addRow(account.userName);
    // The row holds its own copy of the record, so a tap does not depend on the vectors the rows
    // were made from.
    onTap(row.get("people.area"), [this, account] { logInAs(account); });
    return row;
}

Group& SceneLogin::addRow(const std::string& caption) {
    Group& rows = accountList_->content();
    // Counted before the new row is built. With two rows present the index is 2, so the row is
    // centred at 2.5 * 40 = 100 and is named "row3".
    const size_t index = rows.numChildren();
    Group& row = build(rows, "UserUI", {accountList_->width() / 2, (index + 0.5) * rowHeight});
    row.name = fmt::format("row{}", index + 1);
    row.get("people.area").isHitTestable = true;
    row.get<ui::Label>("people.name").setText(caption);
    return row;
}

// Every saved user of that name goes, duplicates included. The current account in
// `app.game.account` is left alone, even if it bears the name.
void SceneLogin::forgetAccount(const std::string& name) {
    std::erase_if(app.game.users, [&name](const AccountRecord& user) { return user.userName == name; });
    app.game.save();
    listAccounts();
    accountList_->scrollTo(accountList_->contentPosition());
}

void SceneLogin::startChannelLogin(const std::optional<ChannelKeys>& keys) {
    // The answer can come late, and the callback uses `this`, so `whileAlive` ties it to the
    // scene.
    app.services.channelLogin.login(whileAlive([this](const ChannelLoginResult& result) { takeChannelResult(result); }),
                                    keys);
}

// The channel code is taken over whatever the status. A status other than the three named here
// ends quietly, with no login and no alert.
void SceneLogin::takeChannelResult(const ChannelLoginResult& result) {
    app.re.channelCode = result.channelCode;
    if (result.status == "success") {
        // The default name is shared by many users and cannot tell them apart, so the channel's
        // user id stands in for it. With no name or the default one, and the id "42", the login
        // goes out under "42".
        const bool hasName = !result.userName.empty() && result.userName != unnamedChannelUser;
        app.serverData.channelAccessCode = result.accessCode;
        logIn(app, *this,
              app.api.account.login({.userName = hasName ? result.userName : result.channelUserId,
                                     .token = result.accessCode,
                                     .channelUId = result.channelUserId}));
    } else if (result.status == "fail") {
        app.engine.native().showAlert({.message = text("login_error")});
    } else if (result.status == "repeatLogin") {
        app.engine.native().showAlert({.message = text("login_repeat")});
    }
}

} // namespace torvane
