/*
 * Registers the store's screens under the names that gotoScene and showOverlay use, then has the
 * app keep the objects that work behind them. Screens ask for the same kept Checkout later, which
 * is how its products and signals are shared.
 */
#include "screens/store/StoreScreens.h"

#include "screens/store/Checkout.h"
#include "screens/store/IapOverlay.h"
#include "screens/store/LocalOffers.h"
#include "screens/store/SceneFirstRecharge.h"
#include "screens/store/SceneVip.h"
#include "screens/store/SceneVipDetail.h"
#include "services/LocalNotifications.h"
#include "services/Services.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

/// The notification of full action points. Its text stays in the language that the game started in.
struct ActionReminder {
    // The limit of action points is read through a function whenever it is asked for, unlike the
    // text, which is taken once.
    explicit ActionReminder(App& app)
        : notifications(
              app.engine, app.services.calls, app.serverData, [&app] { return app.gameData.maxAP(); },
              app.language["LocalNotificationsAction1"]) {}

    LocalNotifications notifications;
};

} // namespace

void addStoreScreens(App& app) {
    app.screens.add<SceneVip>("SceneVip");
    app.screens.add<SceneVipDetail>("SceneVipDetail");
    app.screens.add<SceneFirstRecharge>("SceneFirstRecharge");
    app.screens.add<IapOverlay, IapParams>("iapOverlay");
    app.keep<Checkout>();
    app.keep<LocalOffers>();
    app.keep<ActionReminder>();
}

} // namespace torvane
