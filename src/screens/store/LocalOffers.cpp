#include "screens/store/LocalOffers.h"

#include "base/Strings.h"
#include "screens/store/Checkout.h"
#include "screens/store/ProductLook.h"
#include "services/BridgeStores.h"
#include "services/Services.h"
#include "shell/Screen.h"
#include "ui/ProgressBar.h"

namespace torvane {

namespace {

constexpr std::string_view layout = "LocalOffers";

constexpr double videoMs = 5000;
constexpr int videoDiamonds = 5;

// The row names a group of the "wall" popup that holds a btn_take button. The amount and the
// currency go to the listener as they stand.
struct WallOffer {
    const char* row;
    int amount;
    const char* currency;
};

constexpr WallOffer wallOffers[] = {{"smith", 2000, "Coins"}, {"jeweller", 10, "Gems"}};

struct Runner {
    const char* file;
    const char* atlas;
    Vec2 position;
};

/// The chase of the reward video, from back to front.
constexpr Runner runners[] = {{"spine/soldiers/soldier2_lv1", "spine/soldiers/soldier2", {-200, 96}},
                              {"spine/soldiers/soldier1_lv2", "spine/soldiers/soldier1", {-120, 104}},
                              {"spine/hero1/hero1", "spine/hero1/hero1", {-10, 110}},
                              {"spine/monsters/monster1", "spine/monsters/monster1", {190, 106}}};
constexpr double runnerScale = 0.85;

// Codes are compared exactly, so a new one must be written in lower case and without outer spaces,
// the form that redeem brings the input to.
std::optional<Gift> giftOf(std::string_view code) {
    if (code == "welcome") {
        return Gift{.reference = "free_welcome", .coinsAmount = 5000, .diamondsAmount = 50};
    }
    if (code == "wrenna") {
        return Gift{.reference = "free_souls", .stoneType = "hero", .heroType = "2", .amount = 5};
    }
    if (code == "patron") {
        return Gift{.reference = "patron", .diamondsAmount = 1000};
    }
    return {};
}

} // namespace

// The hooks capture this, so the object has to live for as long as they can be called.
LocalOffers::LocalOffers(App& app) : app_(app), usedCodes_(app.engine.documentsDirectory() / "usedCodes.json") {
    StandInHooks& hooks = app.services.standIns.hooks;
    hooks.storePurchase =
        hooks.amazonPurchase = [this](const SaleListener& listener, const std::string& id) { sell(listener, id); };
    hooks.channelPurchase = [this](const SaleListener& listener, const std::string& order) {
        sell(listener, protocol::fromText<ChannelOrder>(order).productId);
    };
    hooks.offerVideo = [this](const OfferListener& listener) { showVideo(listener); };
    hooks.offerWall = [this](const OfferListener& listener) { showOfferWall(listener); };
    hooks.redeemCode = [this](GiftListener listener, const std::string& code) {
        // The code is redeemed at once, while the captures are made; only the answer is delivered
        // later.
        app_.services.standIns.later([listener = std::move(listener), gift = redeem(code)] { listener(gift); });
    };
}

Popup& LocalOffers::open(std::string_view table) {
    // Like a phone's own sheets, these lie above the activity indicator, and come whatever popup the game shows.
    return app_.popups.openAboveAll(layout, table);
}

void LocalOffers::sell(const SaleListener& listener, const std::string& productId) {
    const auto products = app_.keep<Checkout>().products();
    const auto product = std::ranges::find(products, productId, &catalog::Product::id);
    // An unknown product fails at once, without a popup.
    if (product == products.end()) {
        listener(Sale::Failed);
        return;
    }
    Popup* popup = &open("store");
    // The look is found by the product's position in the list, not by its id.
    const ProductLook look = lookOf(app_, static_cast<int>(product - products.begin()));
    popup->get<Image>("icon").setFrame(app_.ui.layouts.atlasOf(layout).frame(look.icon));
    popup->get<ui::Label>("product").setText(look.title);
    popup->get<ui::Label>("price").setText(look.unit + look.price);

    const std::pair<const char*, Sale> choices[] = {{"btn_pay", Sale::Paid},
                                                    {"btn_late", Sale::PaidLate},
                                                    {"btn_fail", Sale::Failed},
                                                    {"btn_cancel", Sale::Cancelled}};
    for (const auto& [button, sale] : choices) {
        // The listener and the choice are captured as copies, because the button is pressed after
        // this method has returned.
        popup->closeOn(button, [listener, choice = sale] { listener(choice); });
    }
}

void LocalOffers::showVideo(const OfferListener& listener) {
    Popup* popup = &open("video");
    auto& film = popup->get<Group>("film");
    Node& scenery = film.get("scenery");
    // Clipping to the screen's bounds hides the runners and scenery that reach beyond it.
    film.clip = film.get("screen").localBounds();
    app_.engine.plainTimers().tween(scenery, {.time = videoMs, .x = -scenery.x});
    for (const Runner& runner : runners) {
        auto& figure = app_.ui.spineEditor.init(film, {runner.file, runner.atlas, runnerScale}, runner.position);
        figure.xScale = -figure.xScale;
        figure.setAnimation(0, "run", true);
    }
    icons::createBar(*popup, popup->get("bar").position(), 1, 0).set(1, videoMs);

    // Until the video has run its length, hiding the popup pays nothing.
    popup->onHide = [listener] { listener(0, ""); };
    popup->closeOn("btn_close");
    app_.engine.plainTimers().after(*popup, videoMs, [popup, listener] {
        // The reward must replace the empty answer before hide, because hiding is what runs
        // onHide. The scenery, the bar and this timer share videoMs, so they end together.
        popup->onHide = [listener] { listener(videoDiamonds, "Gems"); };
        popup->hide();
    });
}

void LocalOffers::showOfferWall(const OfferListener& listener) {
    Popup* popup = &open("wall");
    popup->onHide = [listener] { listener(0, ""); };
    popup->closeOn("btn_close");
    for (const WallOffer& offer : wallOffers) {
        const std::string button = fmt::format("{}.btn_take", offer.row);
        popup->get<ui::Button>(button).setText("+" + ui::numToEngilshNum(offer.amount));
        // Taking an offer swaps the answer that the closing popup gives: the first row reports
        // 2000 and "Coins", whereas btn_close leaves 0 and an empty currency.
        popup->closeOn(button, [popup, listener, offer] {
            popup->onHide = [listener, offer] { listener(offer.amount, offer.currency); };
        });
    }
}

Gift LocalOffers::redeem(const std::string& code) {
    const std::string key = toLower(trim(code));
    const std::optional<Gift> gift = giftOf(key);
    if (!gift) {
        return {.error = "INVALID_CODE"};
    }
    // The mark joins account and code: account 42 entering " ABC " is noted as "42 abc". Each
    // account can therefore use a code once, and another account on the same device can still use
    // it.
    const std::string mark = fmt::format("{} {}", app_.game.account.userId, key);
    if (std::ranges::count(usedCodes_.items(), mark) > 0) {
        return {.error = "ALREADY_REDEEMED"};
    }
    // Marked before the gift is handed back, so a second request made while the first answer is
    // under way is already refused.
    usedCodes_.add(mark);
    return *gift;
}

} // namespace torvane
