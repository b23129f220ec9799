#pragma once

#include "client/Request.h"
#include "screens/rewards/ShopGoods.h"

namespace torvane {

class App;
class ServerTreasureShopApiUtil;

/// Hands over what was paid for in one shop, and remembers it until the server has it too. It outlives the shop's
/// screen, and forgets everything at logout, as the stock does.
class ShopTill {
public:
    static ShopTill& of(App& app, ShopKind kind);

    ShopTill(App& app, ShopKind kind) : app_(app), kind_(kind) {}

    const ServerTreasureShopApiUtil& api() const;

    /// Credits the goods to the mirror and marks their slot sold.
    void sell(size_t slot, const ShopGoods& goods);

    /// Sends whatever has been sold and not yet confirmed, if there is anything.
    void sendPending(Requester screen, std::function<void()> onConfirmed);

private:
    struct Pending {
        int session = 0;
        std::string requestId;
        bool heroes = false;
        bool soldiers = false;
        bool equipment = false;
        bool isNewPiece = false;
    };

    bool hasPending() const;
    void report(const ShopGoods& goods, bool isNewPiece) const;
    void confirm();

    App& app_;
    ShopKind kind_;
    std::optional<Pending> pending_;
};

} // namespace torvane
