#pragma once

#include <set>

#include "engine/Http.h"
#include "engine/Scheduler.h"
#include "services/CallLog.h"
#include "services/Plugins.h"
#include "services/SavedList.h"
#include "services/Store.h"

namespace torvane {

struct RuntimeEnvironment;
class UnfinishedPayments;

/// What the player chose on a store's sheet.
enum class Sale { Paid, PaidLate, Failed, Cancelled };
using SaleListener = std::function<void(Sale)>;
using PurchaseHook = std::function<void(SaleListener, const std::string& goods)>;

/// How the stand-ins answer where a real service would involve the player. Without a hook a call is answered in the
/// next frame: nothing earned, no such code, the purchase cancelled, the channel's one local user logged in.
struct StandInHooks {
    std::function<void(OfferListener)> offerWall;
    std::function<void(OfferListener)> offerVideo;
    std::function<void(GiftListener, const std::string& code)> redeemCode;
    /// The channel's is given the order, the others the product id.
    PurchaseHook channelPurchase;
    PurchaseHook amazonPurchase;
    PurchaseHook storePurchase;
    std::function<void(ChannelLoginListener)> channelLogin;
    std::function<void()> moreGames;
};

/// What the stand-ins share. They record their calls and send nothing anywhere.
class StandInContext final : public Owner {
public:
    /// `heldFile` keeps what the store would hold of the payments that the game's book could not take.
    StandInContext(Scheduler& plainTimers, UnfinishedPayments& payments, std::filesystem::path heldFile);

    CallLog calls;
    StandInHooks hooks;

    /// Set once the push service has been started; calling it delivers a gift.
    GiftListener pushListener;

    /// Calls a listener as an event of its own.
    void later(std::function<void()> answer) { timers_.after(*this, 0, std::move(answer)); }

    void redeem(GiftListener listener, const std::string& code);
    /// Answers a purchase of the product with the hook's choice. A payment is taken at once, and kept with the store's
    /// unfinished payments, so that it outlasts a quit before its confirmation reaches the game; one confirmed late
    /// reaches it 40 s later. While the book cannot be written, the store holds the payment itself till it can; when
    /// neither can be written, the purchase fails and no money is taken.
    void sell(const PurchaseHook& hook, EventListener listener, const std::string& goods, const std::string& productId,
              bool hasReceiptRecord = false);

private:
    /// Records a payment in the book, or else in the store's own file. False when neither holds it.
    bool take(const Transaction& payment);
    void forgetHeldOnceBooked();

    Scheduler& timers_;
    UnfinishedPayments& payments_;
    /// A platform's store keeps each payment apart from the game's files and hands it over at the next start; the
    /// stand-ins keep it in the game's book, and here only while the book cannot be written.
    SavedList<Transaction> held_;
};

/// Stands in for Apple's receipt verification service wherever the settings name no address for it. As the service
/// would, it finds genuine (status 0) the receipts that the practice store makes, and no other (21003).
class LocalReceiptService final : public Http, public Owner {
public:
    explicit LocalReceiptService(StandInContext& context) : context_(context) {}

    void send(HttpRequest request, Listener listener) override;
    /// Its answers come as events of their own.
    void poll() override {}
    size_t pending() const override { return pending_; }

private:
    StandInContext& context_;
    size_t pending_ = 0;
};

class LocalGoogleCall final : public GoogleCall {
public:
    LocalGoogleCall(StandInContext& context, const RuntimeEnvironment& re) : context_(context), re_(re) {}

    void channelLogin(ChannelLoginListener listener, const std::optional<ChannelKeys>& keys) override;
    void channelLogout(std::function<void()> listener) override;
    void channelExitApp(std::function<void(const std::string&)> listener) override;
    void purchase(EventListener listener, const std::string& order) override;
    void trackData(std::string_view event, std::string_view data) override;
    void trackUserInfo(std::string_view json) override;
    void uploadUserInfo(std::string_view json) override;
    void buoControl(bool isShown) override;
    void trackReward(double amount, std::string_view kind) override;
    void trackMission(std::string_view id, MissionStage stage, std::string_view text) override;
    void showOfferWall(OfferListener listener) override;
    void showOfferVideo(OfferListener listener) override;
    void setOfferUserInfo(std::string_view kind, std::string_view value, std::string_view secondValue) override;
    void startPush(GiftListener listener, const std::string& key) override;
    void redeemPushCode(GiftListener listener, const std::string& code) override;
    void adsInit(int count) override;
    void ads(std::string_view kind, std::optional<bool> isShown) override;
    void contentInit(EventListener listener, const ContentKeys& keys) override;
    void requestContent(std::string_view placement, bool showsAtOnce) override;

private:
    StandInContext& context_;
    const RuntimeEnvironment& re_;
};

class LocalAmazonCall final : public AmazonCall {
public:
    explicit LocalAmazonCall(StandInContext& context) : context_(context) {}

    void initIAP() override;
    void purchase(EventListener listener, const std::string& productId) override;
    void notifyFulfillment(std::string_view receiptId) override;
    void initAds(const std::string& key) override;
    void displayAds(bool isShown) override;
    void submitScore(std::string_view id, int value) override;
    bool showGameCircle(std::string_view view) override;

private:
    StandInContext& context_;
};

class LocalPlugins final : public Plugins {
public:
    explicit LocalPlugins(StandInContext& context) : context_(context) {}

    void startAnalytics(const std::string& key) override;
    void logEvent(std::string_view event, const EventParams& params) override;
    void startPush(const std::string& key, GiftListener listener) override;
    void redeemOfferCode(const std::string& code, GiftListener listener) override;
    void startMediation(const std::string& key, int interstitialCount) override;
    void showMediationBanner(bool isShown) override;
    void showMediationInterstitial() override;
    void requestContent(std::string_view placement, const ContentKeys& keys, EventListener listener) override;
    void startInterstitials(const ServiceParams::AdApp& app) override;
    bool hasCached(AdPage page) const override { return cached_.contains(page); }
    void cache(AdPage page) override;
    void show(AdPage page) override;
    void startBanners(std::string_view network, const std::string& appId, std::function<void()> onArrival) override;
    void showBanner(Vec2 position, bool isTest) override;
    void hideBanner() override;

private:
    StandInContext& context_;
    std::set<AdPage> cached_;
    std::function<void()> onBannerArrival_;
};

} // namespace torvane
