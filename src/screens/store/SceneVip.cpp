/*
 * Builds the store as a scrolling list of tiles and turns taps into purchases or free rewards.
 * createUI adds the free tiles first and Checkout's products after them, and addTile places both
 * kinds by the running tileCount_. A purchase goes to Checkout, whose onCredited signal comes back
 * as a header refresh. Answers from the video and the offer wall meet in takeOffer, while redeemed
 * codes report their outcome to Checkout's log.
 */
#include "screens/store/SceneVip.h"

#include "base/Strings.h"
#include "engine/Native.h"
#include "screens/store/Checkout.h"
#include "screens/store/ProductLook.h"
#include "services/Services.h"
#include "shell/GiftChain.h"
#include "shell/LoadingIndicator.h"
#include "shell/Screen.h"

namespace torvane {

namespace {

constexpr int columns = 2;
constexpr Vec2 tileSpacing{420, 120};

} // namespace

void SceneVip::createUI() {
    list_ = &ui::newScrollView(node("content.area"));
    ui::newVerticalScrollBar(node("bar"), node("scrollbg"), *list_);
    // A channel build keeps the code tile as its one free offer.
    if (!app.re.isChannelBuild()) {
        addFreeTile("video", "m_1", [this] { showVideo(); });
        addFreeTile("mission", "m_2", [this] { showOfferWall(); });
    }
    addFreeTile("duihuan", "m_3", [this] { showCodePop([this](const std::string& code) { redeem(code); }); });

    Checkout& checkout = app.keep<Checkout>();
    for (int index = 0; index < std::ssize(checkout.products()); ++index) {
        addTile(lookOf(app, index), [this, &checkout, index] { checkout.buy(*this, index); });
    }
    checkout.beginVisit();
    checkout.onCredited.connect(*this, [this] { refreshHeader(); });

    onClick("btn_chakan", [this] { app.scenes.gotoScene("SceneVipDetail"); });
    refreshHeader();
    app.topBar.hideBottom();
}

// Undoes the hideBottom() at the end of createUI, since the top bar belongs to the app and
// outlives this screen.
void SceneVip::destroyUI() {
    app.topBar.showBottom();
}

void SceneVip::addFreeTile(const std::string& icon, std::string_view titleKey, Action action) {
    // The unit is left empty on purpose: addTile takes that as the mark of a free offer.
    addTile({.icon = icon, .title = text(titleKey), .price = text("vipmoney_0")}, std::move(action));
}

void SceneVip::addTile(const ProductLook& look, Action action) {
    const int row = tileCount_ / columns;
    // The count goes up here, so the row has to be worked out before. The third tile finds a count
    // of 2, gets row 1 and column 0, and is centred at (210, 180).
    const int column = tileCount_++ % columns;
    Group& tile = app.ui.layouts.build(list_->content(), "vip_obj");
    tile.name = "tile";
    tile.setPosition({(column + 0.5) * tileSpacing.x, (row + 0.5) * tileSpacing.y});
    // The height follows the row of the newest tile, so a half-filled last row can still be
    // scrolled to.
    list_->setScrollHeight((row + 1) * tileSpacing.y);

    tile.get<Image>("icon").setFrame(app.ui.layouts.atlasOf("vip_obj").frame(look.icon));
    auto& title = tile.get<ui::Label>("title");
    title.setText(look.title);
    if (look.content.empty()) {
        title.y = 0;
    }
    tile.get<ui::Label>("content").setText(look.content);
    tile.get<ui::Label>("price").setText(look.unit + look.price);
    tile.get("paid").isVisible = !look.unit.empty();
    tile.get("free").isVisible = look.unit.empty();
    onTap(tile, std::move(action));
}

void SceneVip::showVideo() {
    OfferWall& offers = app.services.servicePlugins.offerWall;
    // A build without video never answers.
    if (!offers.isAvailable()) {
        // An amount of 0 leads takeOffer to its "not available" alert.
        takeOffer(0, {});
        return;
    }
    // takeOffer hides the indicator again, whether or not the answer brings a reward.
    app.loading.show();
    offers.showVideo(whileAlive([this](int amount, const std::string& currency) { takeOffer(amount, currency); }));
}

void SceneVip::showOfferWall() {
    app.services.servicePlugins.offerWall.showAD(
        whileAlive([this](int amount, const std::string& currency) { takeOffer(amount, currency); }));
}

// Matches parts of the lowercased name, so 5 "Gems" open the reward box with 5 diamonds. Zero or
// less means that nothing was earned and shows the alert; a positive amount in a currency that
// matches none of the words opens nothing.
void SceneVip::takeOffer(int amount, const std::string& currencyName) {
    app.loading.hide();
    const std::string currency = toLower(currencyName);
    if (amount <= 0) {
        app.engine.native().showAlert({.title = "Sorry", .message = text("Video_not_available")});
    } else if (contains(currency, "gem") || contains(currency, "diamond")) {
        app.scenes.showOverlay("box_rewards", RewardBag{.diamond = amount, .tabjob = true});
    } else if (contains(currency, "coin")) {
        app.scenes.showOverlay("box_rewards", RewardBag{.coin = amount, .tabjob = true});
    }
}

void SceneVip::redeem(const std::string& code) {
    const Checkout& checkout = app.keep<Checkout>();
    // Codes do not pass through Checkout::buy, so their result is logged here: no value for
    // success, the error code for a failure.
    redeemCode(app, *this, code,
               {.onCredited = [&checkout] { checkout.logOutcome(std::nullopt); },
                .onFailure = [&checkout](std::string_view errorCode) { checkout.logOutcome(errorCode); },
                .onStored = [this] { refreshHeader(); }});
}

} // namespace torvane
