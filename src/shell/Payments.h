#pragma once

#include <optional>

#include "catalog/GameData.h"
#include "client/Request.h"
#include "shell/Action.h"

namespace torvane {

class App;

/// What the daily offers give for their price in diamonds.
inline constexpr int coinsPerDiamondOffered = 100;
inline constexpr int actionsOffered = 120;

/// Spends what the player has. A positive amount is coins, a negative one diamonds. When the balance is short, the
/// notice of that currency opens and nothing is sent; otherwise the server's answer replaces the general record, and
/// the callback follows if its owner still lives.
class Payments {
public:
    explicit Payments(App& app) : app_(app) {}

    /// `extra` holds further changes that travel in the same request.
    void pay(const Owner& owner, double amount, Action onPaid, protocol::GeneralChange extra = {});
    void payPvPCoins(const Owner& owner, int amount, Action onPaid);

    /// Only tests the balance, and gives the change for the caller to send.
    std::optional<protocol::GeneralChange> payCheck(double amount);

    /// These test no balance.
    void changePvPCoins(const Owner& owner, int delta, Action onDone = {});
    void add(const Owner& owner, int coins, int diamonds = 0, Action onDone = {});

    /// Take up the day's offer at the price that its board showed. False, after a notice, when no purchase is left or
    /// the diamonds are too few.
    bool buyCoins(Requester screen, int price);
    bool buyActions(Requester screen, int price);

    bool hasEnoughActions(int cost) const;

    /// The cap on action points that the top bar shows; setMaxAP() takes it from the general record.
    int maxAP() const { return maxAP_; }
    void setMaxAP();

private:
    bool canTakeOffer(int purchasesLeft, int price);
    void send(const Owner& owner, protocol::GeneralChange change, Action onDone);

    App& app_;
    int maxAP_ = catalog::defaultMaxAP;
};

} // namespace torvane
