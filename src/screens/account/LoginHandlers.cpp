/*
 * Carries the player from an accepted login to the main menu in two stages. `logIn` ends at the
 * start screen, with the account's group as the proposed choice. From there `loadAccount` fetches
 * the game's data, starts the services that need to know the player, and enters the menu, with a
 * question in between when the protocol versions differ.
 */
#include "screens/account/LoginHandlers.h"

#include "base/Strings.h"
#include "engine/Native.h"
#include "services/Services.h"
#include "shell/Screen.h"
#include "shell/params/AccountParams.h"
#include "shell/params/RewardBag.h"

namespace torvane {

namespace {

void loginCallback(App& app) {
    const AccountRecord& account = app.game.account;
    app.flurry.setUserInfo(account.userId, account.userName, account.isGuest() ? 0 : 1, account.groupName);
    app.scenes.gotoScene("SceneChangeGroup", ChangeGroupParams{account.groupId, account.groupName});
}

// Parts that do not apply become empty strings, and " and " appears only between two amounts: 500
// coins and 20 diamonds read "500 coins and 20 gems."
std::string promotionMessage(const Gift& gift) {
    const bool hasCoins = gift.coinsAmount > 0;
    const bool hasDiamonds = gift.diamondsAmount > 0;
    return fmt::format(
        "Congrats! You've unlocked the {}{}{}{}{} thanks to AppGratis.", gift.removeAds ? "Ad-free version." : "",
        hasCoins ? fmt::format("{} coins", gift.coinsAmount) : "", hasCoins && hasDiamonds ? " and " : "",
        hasDiamonds ? fmt::format("{} gems", gift.diamondsAmount) : "", hasCoins || hasDiamonds ? "." : "");
}

void receiveGift(App& app, const Gift& gift) {
    if (contains(gift.reference, "APPGRATIS")) {
        app.engine.native().showAlert({.message = promotionMessage(gift)});
    }
    // An amount of 0 or less becomes an absent value, so a gift of 20 diamonds alone yields a bag
    // without coins, and one with neither opens no box.
    const auto ifPositive = [](int amount) { return amount > 0 ? std::optional(amount) : std::nullopt; };
    const RewardBag bag{
        .coin = ifPositive(gift.coinsAmount), .diamond = ifPositive(gift.diamondsAmount), .tabjob = true};
    if (bag.coin || bag.diamond) {
        app.scenes.showOverlay("box_rewards", bag);
    }
}

// Reads the level, name and group from `serverData`, so it may run only after that data has
// arrived.
void startPlayerServices(App& app) {
    const AccountRecord& account = app.game.account;
    const protocol::General& general = app.serverData.general;
    app.flurry.setUserLevel(account.userId, general.level);
    if (app.re.channelFollowsPlayer()) {
        const auto type = account.accountType ? std::optional(static_cast<int>(*account.accountType)) : std::nullopt;
        app.flurry.uploadUserInfo(account.userId, type, account.groupName, general.level);
    }
    ServicePlugins& plugins = app.services.servicePlugins;
    // The callback keeps a reference to the app and can run long after this function has returned,
    // so the app must outlive the push service.
    plugins.push.startByKey(app.re.androidBatchKey, [&app](const Gift& gift) { receiveGift(app, gift); });
    plugins.offerWall.setUserID(general.name, general.groupId);
    plugins.offerWall.setUserLevel(general.level);
}

void enterMenu(App& app) {
    app.gameData.setMaxAP();
    app.help.getServerHelp();
    app.tips.resetTable();
    app.scenes.gotoScene("SceneMenu");
}

void serverDataCallback(App& app, OriginalScene& screen) {
    startPlayerServices(app);
    // An account without a version counts as being on the current one and goes straight to the
    // menu.
    if (app.serverData.general.version.value_or(protocol::version) == protocol::version) {
        enterMenu(app);
    } else {
        // The two callbacks are the player's choices: fetch the other version, or enter the menu
        // regardless.
        screen.showPopup_S_version(
            app.language[protocol::errors::versionDiffers], [&app] { app.download(); }, [&app] { enterMenu(app); });
    }
}

} // namespace

void logIn(App& app, OriginalScene& screen, Request<protocol::LoginAnswer> request) {
    std::move(request).send(screen, [&app] { loginCallback(app); });
}

void loadAccount(App& app, OriginalScene& screen) {
    // The callback holds the screen by reference because the version popup opens on it.
    app.api.users.getServerData().send(screen, [&app, &screen] { serverDataCallback(app, screen); });
}

} // namespace torvane
