/*
 * Runs both shops on one screen: it loads the stock, fills six slots, sells from them and restocks
 * them on time or for diamonds. The stock and any pending purchase belong to the till, outside the
 * overlay, so a screen built later carries on with them. A sale goes from the bubble through
 * payment to the till, then the slots are redrawn and the purchase is sent. A ticker runs every
 * second, updates the countdown and starts a restock when one is due, but holds back during a
 * trade.
 */
#include "screens/rewards/ShopOverlay.h"

#include "client/TimeControl.h"
#include "shell/InfoBubbles.h"
#include "shell/LoadingIndicator.h"
#include "shell/NotSystemPoP.h"
#include "shell/Screen.h"
#include "ui/Placement.h"

namespace torvane {

namespace {

constexpr const char* frontLayout = "ShopFront";
constexpr int slotCount = 6;
constexpr int slotsInRow = 3;
constexpr Vec2 slotStep{216, 196};
constexpr double tickMs = 1000;

std::string slotName(size_t slot) {
    return fmt::format("item{}", slot + 1);
}

} // namespace

ShopOverlay::ShopOverlay(App& app, ShopKind kind, bool isScene)
    : OriginalOverlay(app, kind == ShopKind::Pvp ? "PvPOverlayUI_rewards" : "treasureShopUI"),
      kind_(kind),
      isScene_(isScene),
      till_(ShopTill::of(app, kind)),
      countdown_(app.timeControl, {catalog::shopRefreshHours.begin(), catalog::shopRefreshHours.end()}) {}

// An overlay hides the scene beneath from this search, so a shop entered as a scene is found only
// when no overlay is open.
ShopOverlay* ShopOverlay::onScreen(App& app, ShopKind kind) {
    const SceneManager& scenes = app.engine.scenes();
    auto* shop = dynamic_cast<ShopOverlay*>(scenes.overlay() ? scenes.overlay() : scenes.scene());
    return shop && shop->kind_ == kind ? shop : nullptr;
}

std::optional<protocol::ShopStock>& ShopOverlay::stock() const {
    return till_.api().stock();
}

void ShopOverlay::createUI() {
    addBlackBg();
    if (isScene_) {
        view().addAt<Image>(app.engine.centre(), "images/BGs/UIBGBright.png").toBack();
    }
    app.ui.layouts.buildInto(mainGroup(), frontLayout);
    for (int slot = 0; slot < slotCount; ++slot) {
        build(group("shelf"), "slot", ui::hypodispersionWH(slot, slotCount, slotsInRow, slotStep)).name =
            slotName(slot);
    }
    onClick("btn_close", [this] { isScene_ ? app.scenes.previous() : close(); });
    onClick("btn_refresh", [this] { offerRefresh(); });
    countdown_.checkCallback = [this] { refreshItems(); };

    // The goods are worked out from app.serverData as well as the catalogue, so the treasure shop
    // fetches missing equipment data before it loads any stock.
    if (kind_ == ShopKind::Treasure && app.serverData.equipment.slots.empty()) {
        app.api.equipment.getHeroDetailInfo().withRetry().send(*this, [this] { loadStock(); });
    } else {
        loadStock();
    }
}

void ShopOverlay::loadStock() {
    if (stock()) {
        openStock();
        showItems();
        // A purchase that the till still holds from before goes out now.
        sendPurchase();
        return;
    }
    till_.api()
        .getTreasureShop()
        .withRetry()
        .onFailure([this](std::string_view) { startTicking(); })
        .send(*this, [this] {
            openStock();
            if (app.timeControl.getCurrentNetworkTime() > stock()->refreshTime) {
                // The first tick replaces it.
                app.loading.show();
            } else {
                showItems();
            }
        });
}

void ShopOverlay::openStock() {
    nextRefreshTime_ = stock()->refreshTime;
    startTicking();
}

void ShopOverlay::showItems() {
    hasShownItems_ = true;
    // Bubbles belong to cards that are about to be removed, so they go first.
    popInfo::clear(app);
    if (kind_ == ShopKind::Pvp) {
        label("counter.balance").setText(general().pvpCoins);
    }
    const std::vector<protocol::ShopEntry>& entries = stock()->treasureItems;
    for (size_t slot = 0; slot < slotCount; ++slot) {
        Group& place = group("shelf." + slotName(slot) + ".goods");
        place.removeChildren();
        // Slots beyond the stock stay empty: with four entries, the last two places are cleared
        // and left so.
        if (slot >= entries.size()) {
            continue;
        }
        if (const auto goods = goodsOf(entries[slot], kind_, app.catalog, app.serverData)) {
            fillSlot(place, slot, *goods, entries[slot].status == protocol::ShopEntry::sold);
        }
    }
}

void ShopOverlay::fillSlot(Group& place, size_t slot, const ShopGoods& goods, bool isSold) {
    Group& card = app.ui.layouts.build(place, frontLayout, "goods");
    Group& icon = goods.isWholePiece() ? icons::createItemsIcon(app, card, goods.imageName(), 1)
                                       : icons::createSoul(app, card, goods.imageName(), goods.soulGem);
    ui::replacePic(card.get("icon"), icon);
    card.get<ui::Label>("name").setText(text(goods.imageName()));
    card.get<ui::Label>("price").setText(goods.price);
    // A sold card is greyed and never reaches offer, so it cannot be bought again.
    if (isSold) {
        icon.desaturation = ui::lockedGrey;
        app.ui.layouts.buildInto(card, frontLayout, "sold");
    } else {
        card.get("face").isHitTestable = true;
        offer(card, slot, goods);
    }
}

void ShopOverlay::offer(Node& target, size_t slot, const ShopGoods& goods) {
    // The bubble holds on to this action, so it carries its own copy of the goods and is tied to
    // the life of the overlay.
    const Action purchase = whileAlive([this, slot, goods] { buy(slot, goods); });
    if (kind_ == ShopKind::Treasure) {
        // In the treasure shop all goods get a bubble; in the arena's shop only pieces and their
        // souls do, since its bubble is built from a piece's id.
        popInfo::tap(app, target, MenuShopBubble{goods.imageName(), goods.soulGem, purchase});
    } else if (goods.piece) {
        const protocol::RewardItem item{.equipmentType = goods.piece->equipmentType,
                                        .herotype = goods.piece->heroType,
                                        .equiomentQuality = goods.piece->quality,
                                        .soulCount = goods.soulGem};
        popInfo::tap(app, target, PvpShopBubble{item, purchase});
    }
}

void ShopOverlay::buy(size_t slot, const ShopGoods& goods) {
    const Action handOver = [this, slot, goods] {
        till_.sell(slot, goods);
        // Shown as sold at once, so that a refused purchase cannot be paid for again.
        showItems();
        sendPurchase();
    };
    // One call takes the price itself, the other a signed change of the balance: a price of 30 is
    // passed as 30 PvP coins or as -30 diamonds.
    if (kind_ == ShopKind::Pvp) {
        app.gameData.payPvPCoins(*this, goods.price, handOver);
    } else {
        app.gameData.pay(*this, -goods.price, handOver);
    }
}

void ShopOverlay::sendPurchase() {
    till_.sendPending(*this, [this] { showItems(); });
}

void ShopOverlay::startTicking() {
    // At most one ticker runs, however often the stock is opened.
    ticker_.cancel();
    ticker_ = app.engine.timers().every(*this, tickMs, [this] { tick(); });
    showCountdown();
}

void ShopOverlay::tick() {
    // A restock during a trade would change the entries under the slot number that the purchase
    // refers to, so it waits for a later tick.
    if (app.timeControl.getCurrentDateTime() && nextRefreshTime_ && !isTrading()) {
        // The stock carries an earlier time than the one this screen has moved on to, so it is
        // ordered again without waiting for the countdown.
        if (stock() && stock()->refreshTime < *nextRefreshTime_) {
            refreshItems();
        } else {
            countdown_.checkTime(*nextRefreshTime_);
        }
    }
    showCountdown();
}

void ShopOverlay::showCountdown() {
    label("countdown")
        .setText(text("limitRefreshTime", countdown_.getRemainingRefreshTime("#H:#M:#S").value_or("--:--")));
}

/// A payment or a purchase is out, or waits behind the offer to send it again.
bool ShopOverlay::isTrading() const {
    // Until items have been shown, the loading indicator does not count as a trade. Otherwise the
    // one that loadStock shows over an outdated stock would hold back the very tick that has to
    // replace it.
    return hasShownItems_ && (app.loading.isVisible || app.popups.getIsDisplay());
}

void ShopOverlay::refreshItems() {
    if (const auto next = countdown_.getNextRefreshTime()) {
        restockUntil(*next);
    }
}

void ShopOverlay::restockUntil(int64_t refreshTime) {
    nextRefreshTime_ = refreshTime;
    if (stock()) {
        // Written before the request goes out, so that the following ticks find both times equal
        // and do not order the same restock again.
        stock()->refreshTime = refreshTime;
        till_.api().refreshTreasureShop().withRetry().send(*this, [this] { showItems(); });
    }
}

void ShopOverlay::offerRefresh() {
    // The notice takes this overlay's place, so its answer goes to the one that is built when it closes.
    const Action accept = [&app = app, kind = kind_] {
        if (ShopOverlay* shop = onScreen(app, kind)) {
            shop->payForRefresh();
        }
    };
    app.scenes.showNotice({.type = ui::OVERLAYSTRING::REFRESH, .num = catalog::costDiamond, .success = accept});
}

void ShopOverlay::payForRefresh() {
    const auto next = countdown_.getNextRefreshTime();
    // Checked before any diamonds are taken: without a known next time or a stock there is nothing
    // to restock.
    if (!next || !stock()) {
        showPopup_M(text("shop_cannotRefresh"));
        return;
    }
    app.gameData.pay(*this, -catalog::costDiamond, [this, next] {
        app.flurry.add(kind_ == ShopKind::Pvp ? "MerchantRefresh_Pay" : "Btn_MarketRefresh");
        // The time is worked out again because paying may take a while: if a refresh hour passes
        // meanwhile, the later one counts. The earlier result serves only if no time can be had
        // now.
        restockUntil(countdown_.getNextRefreshTime().value_or(*next));
    });
}

} // namespace torvane
