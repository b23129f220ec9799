/*
 * Checks prices against the local general record and sends the differences to the server.
 * payCheck() is the common gate for coins and diamonds: it picks the currency, opens the notice
 * when funds are short, and otherwise lets pay() and the daily offers go on. Payments and gains
 * pass through send(), which adds the recovered actions, while the offers send their requests
 * themselves.
 */
#include "shell/Payments.h"

#include <cmath>

#include "client/Api.h"
#include "client/ServerData.h"
#include "shell/App.h"
#include "shell/SceneWrapper.h"
#include "shell/TopBar.h"

namespace torvane {

using protocol::GeneralChange;
using ui::OVERLAYSTRING;

std::optional<GeneralChange> Payments::payCheck(double amount) {
    const protocol::General& general = app_.serverData.general;
    const bool inDiamonds = amount < 0;
    // Fractions are rounded up against the player: 10.2 costs 11 coins, and -4.5 costs 5 diamonds.
    // A balance equal to the cost is enough.
    const int cost = static_cast<int>(std::ceil(std::abs(amount)));
    if (cost > (inDiamonds ? general.diamonds : general.coins)) {
        app_.scenes.showNotice({inDiamonds ? OVERLAYSTRING::GEMS : OVERLAYSTRING::COINS});
        return std::nullopt;
    }
    return inDiamonds ? GeneralChange{.diamonds = -cost} : GeneralChange{.coins = -cost};
}

void Payments::pay(const Owner& owner, double amount, Action onPaid, GeneralChange extra) {
    if (const auto cost = payCheck(amount)) {
        // The cost sets one of the two currencies and the other becomes 0, so coins or diamonds
        // that the caller put into `extra` are replaced.
        extra.coins = cost->coins.value_or(0);
        extra.diamonds = cost->diamonds.value_or(0);
        send(owner, std::move(extra), std::move(onPaid));
    }
}

void Payments::payPvPCoins(const Owner& owner, int amount, Action onPaid) {
    if (amount > app_.serverData.general.pvpCoins) {
        app_.scenes.showNotice({OVERLAYSTRING::PVPCOINS});
    } else {
        changePvPCoins(owner, -amount, std::move(onPaid));
    }
}

void Payments::changePvPCoins(const Owner& owner, int delta, Action onDone) {
    send(owner, {.pvpCoins = delta}, std::move(onDone));
}

void Payments::add(const Owner& owner, int coins, int diamonds, Action onDone) {
    send(owner, {.coins = coins, .diamonds = diamonds}, std::move(onDone));
}

void Payments::send(const Owner& owner, GeneralChange change, Action onDone) {
    ServerData& mirror = app_.serverData;
    change.apRecoverTimePoint = mirror.general.apRecoverTimePoint;
    change.actions = mirror.recoverActions;
    // The recovered actions travel as part of the change and are cleared when the reply is stored;
    // otherwise hasEnoughActions() would add them again to a balance that already holds them.
    app_.api.users.updateAccountGeneral(std::move(change))
        .withRetry()
        .alsoStoring([&mirror](const protocol::General&) { mirror.recoverActions = 0; })
        .send(owner, std::move(onDone));
}

bool Payments::canTakeOffer(int purchasesLeft, int price) {
    // Tested before the balance, so a player with no purchase left sees that notice alone.
    if (purchasesLeft < 1) {
        app_.scenes.showNotice({OVERLAYSTRING::COUNT});
        return false;
    }
    return payCheck(-price).has_value();
}

bool Payments::buyCoins(Requester screen, int price) {
    if (!canTakeOffer(app_.serverData.general.buyCoinsCount, price)) {
        return false;
    }
    // The fields are differences, not new totals: at a price of 50 the player gains 5000 coins,
    // loses 50 diamonds and has one purchase fewer.
    const GeneralChange purchase{.coins = price * coinsPerDiamondOffered,
                                 .diamonds = -price,
                                 .buyCoinsCount = -1,
                                 .buyCoinsTotal = 1,
                                 .purchase = 1};
    app_.api.users.updateAccountGeneral(purchase).send(std::move(screen));
    // True means that the request was sent, not that the server has accepted it.
    return true;
}

bool Payments::buyActions(Requester screen, int price) {
    if (!canTakeOffer(app_.serverData.general.buyActionsCount, price)) {
        return false;
    }
    const GeneralChange purchase{
        .diamonds = -price, .actions = actionsOffered, .buyActionsCount = -1, .buyActionstTotal = 1};
    app_.api.users.updateAccountGeneral(purchase).send(std::move(screen));
    return true;
}

bool Payments::hasEnoughActions(int cost) const {
    return app_.serverData.general.actions + app_.serverData.recoverActions >= cost;
}

void Payments::setMaxAP() {
    // maxAP_ is a copy, so a new general record does not reach it until this is called.
    maxAP_ = app_.serverData.general.maxAction;
    app_.topBar.setMaxAction(maxAP_);
}

} // namespace torvane
