#pragma once

#include "client/Countdown.h"
#include "screens/rewards/ShopTill.h"
#include "shell/OriginalScene.h"

namespace torvane {

/// Either shop: six slots that are restocked at fixed hours, or at once for diamonds.
class ShopOverlay : public OriginalOverlay {
protected:
    /// The task board enters the shop as a scene.
    ShopOverlay(App& app, ShopKind kind, bool isScene);

private:
    /// Null unless that shop is on screen.
    static ShopOverlay* onScreen(App& app, ShopKind kind);

    void createUI() override;
    void loadStock();
    void openStock();
    void showItems();
    void fillSlot(Group& place, size_t slot, const ShopGoods& goods, bool isSold);
    void offer(Node& target, size_t slot, const ShopGoods& goods);
    void buy(size_t slot, const ShopGoods& goods);
    void sendPurchase();

    void startTicking();
    void tick();
    void showCountdown();
    bool isTrading() const;
    void refreshItems();
    void restockUntil(int64_t refreshTime);
    void offerRefresh();
    void payForRefresh();

    std::optional<protocol::ShopStock>& stock() const;

    ShopKind kind_;
    bool isScene_;
    ShopTill& till_;
    DailyTimeController countdown_;
    std::optional<int64_t> nextRefreshTime_;
    Timer ticker_;
    bool hasShownItems_ = false;
};

} // namespace torvane
