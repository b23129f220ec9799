/*
 * Plays the platform's part locally: calls to the bridges are recorded in context_.calls, and a
 * sale, a login, an offer or a code is answered by a hook or, where none is set, by a fixed
 * default. The bridges and the receipt service share one StandInContext. A sale runs from sell()
 * through answerTo() to take(), which writes a paid one to the book, payments_, or failing that to
 * held_, before the listener hears of it.
 */
#include "services/StandIns.h"

#include <fmt/format.h>

#include <regex>

#include "base/Digest.h"
#include "base/Strings.h"
#include "services/BridgeStores.h"
#include "services/ReceiptCheck.h"
#include "services/RuntimeEnvironment.h"
#include "services/UnfinishedPayments.h"

namespace torvane {

namespace {

using fmt::to_string;

/// Longer than the store layer keeps its activity indicator up.
constexpr double lateAnswerMs = 40'000;
/// How often the payments that the store holds are checked against the book.
constexpr double heldCheckMs = 2000;

/// An Amazon receipt is a record that holds its id.
Transaction paymentFor(const std::string& productId, bool hasReceiptRecord) {
    // One id serves as the payment's identifier, as the content of its receipt and, where a
    // receipt record is wanted, as receiptId. The receipt holds the hex of the id's characters, so
    // an id that begins with "3f" gives "<3366".
    const std::string id = requestUUID();
    return {.state = "purchased",
            .productIdentifier = productId,
            .receipt = "<" + toHex(id) + ">",
            .receiptId = hasReceiptRecord ? id : "",
            .identifier = id,
            .signature = "local"};
}

/// What the practice store's receipt holds: the id of its payment.
bool isPracticeReceipt(std::string_view bytes) {
    // Static, so that the pattern is compiled only once. regex_match must cover the whole text: 36
    // characters in groups of 8, 4, 4, 4 and 12, in lower case, with nothing before or after.
    static const std::regex uuid("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
    return std::regex_match(bytes.begin(), bytes.end(), uuid);
}

struct ReceiptRequest : protocol::Record {
    std::string receiptData;

    void fields(protocol::Fields& field) { field("receipt-data", receiptData); }
};

// Text that is no valid request, data that is no base64 and content that is no payment id all end
// in the same notAuthentic, so a bad request gets a verdict and not an exception.
int statusOf(const std::string& request) {
    try {
        const std::optional<std::string> receipt = fromBase64(protocol::fromText<ReceiptRequest>(request).receiptData);
        return receipt && isPracticeReceipt(*receipt) ? validate::genuine : validate::notAuthentic;
    } catch (const protocol::ProtocolError&) {
        return validate::notAuthentic;
    }
}

// PaidLate yields the same transaction as Paid; only sell() tells them apart, by the delay.
Transaction answerTo(Sale sale, const std::string& productId, bool hasReceiptRecord) {
    switch (sale) {
    case Sale::Paid:
    case Sale::PaidLate:
        return paymentFor(productId, hasReceiptRecord);
    case Sale::Failed:
        return {.state = "failed", .productIdentifier = productId};
    case Sale::Cancelled:
        break;
    }
    return {.state = "cancelled", .productIdentifier = productId};
}

/// The product that a channel's order names.
std::string productOf(const std::string& order) {
    // An unreadable order gives an empty product id and does not stop the sale; the hook still
    // sees the order itself.
    try {
        return protocol::fromText<ChannelOrder>(order).productId;
    } catch (const protocol::ProtocolError&) {
        return {};
    }
}

// A hook takes over the listener and decides whether and when to answer. Without one the listener
// hears of an amount of 0, through later() and not from within the call.
void offer(StandInContext& context, const std::function<void(OfferListener)>& hook, OfferListener listener) {
    if (hook) {
        hook(std::move(listener));
    } else {
        context.later([listener] { listener(0, ""); });
    }
}

std::string_view nameOf(AdPage page) {
    return page == AdPage::Interstitial ? "interstitial" : "moreApps";
}

} // namespace

StandInContext::StandInContext(Scheduler& plainTimers, UnfinishedPayments& payments, std::filesystem::path heldFile)
    : timers_(plainTimers), payments_(payments), held_(std::move(heldFile)) {
    // Handed over at the start, as a platform's store does with what the game has not finished.
    for (const Transaction& payment : held_.items()) {
        payments_.keep(payment);
    }
    // Run once directly, so that held payments which the book has just saved do not wait for the
    // first timer.
    forgetHeldOnceBooked();
    timers_.every(*this, heldCheckMs, [this] { forgetHeldOnceBooked(); });
}

// The held copies go only when the book is saved, so a payment does not leave one file before it
// is in the other. The whole list can go at once, because both the constructor and take() put each
// held payment into the book too.
void StandInContext::forgetHeldOnceBooked() {
    if (!held_.items().empty() && payments_.isSaved()) {
        held_.removeIf([](const Transaction&) { return true; });
    }
}

// Returns true once the payment is in at least one of the two files. The book comes first, and
// held_ is used only when the book could not be saved. On false the payment has been removed from
// both again, so the caller must not report it as paid.
bool StandInContext::take(const Transaction& payment) {
    payments_.keep(payment);
    if (payments_.isSaved()) {
        return true;
    }
    held_.add(payment);
    if (held_.isSaved()) {
        return true;
    }
    // Neither file could be written: a quit would lose the payment, so a store that can keep no record of it takes no
    // money.
    const auto isThis = [&payment](const Transaction& held) { return held.identifier == payment.identifier; };
    held_.removeIf(isThis);
    payments_.forget(payment.identifier);
    return false;
}

void StandInContext::redeem(GiftListener listener, const std::string& code) {
    if (hooks.redeemCode) {
        hooks.redeemCode(std::move(listener), code);
    } else {
        // Without a hook every code is refused.
        later([listener] { listener({.error = "INVALID_CODE"}); });
    }
}

// The hook is given the goods and a function to call with the outcome, while productId is what the
// transaction names. For a channel the goods are the whole order; for Amazon both are the product
// id. Without a hook the sale counts as cancelled.
void StandInContext::sell(const PurchaseHook& hook, EventListener listener, const std::string& goods,
                          const std::string& productId, bool hasReceiptRecord) {
    // The listener and the product id are copied in, because a hook may keep this function and
    // call it after sell() has returned. It also holds this, so the context must still exist then.
    const auto answer = [this, listener = std::move(listener), productId, hasReceiptRecord](Sale sale) {
        std::string event = writeTransactionEvent(answerTo(sale, productId, hasReceiptRecord));
        if (sale == Sale::Paid || sale == Sale::PaidLate) {
            // The money is taken now: the store would hand the payment over at the next start. A platform keeps
            // the application's name for the order with it; the bridges' callbacks of the game's stores carry it.
            const auto* stamped = listener.target<StampedListener>();
            // target() gives null for a listener of another type; the payment is then read back
            // from the event as it stands.
            if (!take(stamped ? stamped->stamp(event) : readTransactionEvent(event))) {
                // Changing sale as well as the event matters below: a PaidLate sale that could not
                // be recorded is now Failed and is answered without the 40-second delay.
                sale = Sale::Failed;
                event = writeTransactionEvent(answerTo(sale, productId, hasReceiptRecord));
            }
        }
        // The payment is already recorded here, so a quit during the 40,000 ms of a late answer
        // does not lose it.
        timers_.after(*this, sale == Sale::PaidLate ? lateAnswerMs : 0, [listener, event] { listener(event); });
    };
    if (hook) {
        hook(answer, goods);
    } else {
        answer(Sale::Cancelled);
    }
}

void LocalReceiptService::send(HttpRequest request, Listener listener) {
    context_.calls.record("receipt.check");
    ++pending_;
    constexpr int httpOk = 200;
    // The HTTP status is 200 even for a refused receipt, since the verdict is in the body. Doubled
    // braces are fmt's way to write one, so a verdict of 5 becomes {"status": 5}.
    const HttpResponse answer{.status = httpOk, .body = fmt::format(R"({{"status": {}}})", statusOf(request.body))};
    // The answer is worked out beforehand and copied in, as the request is gone by the time this
    // runs. whileAlive guards the use of this in case the service goes first.
    context_.later(whileAlive([this, answer, listener = std::move(listener)] {
        // Lowered before the listener runs, so that the listener no longer finds its own request
        // among the pending ones.
        --pending_;
        listener(answer);
    }));
}

void LocalGoogleCall::channelLogin(ChannelLoginListener listener, const std::optional<ChannelKeys>& keys) {
    // Records only whether there were keys, not the keys themselves.
    context_.calls.record("channelLogin", {keys ? "with keys" : ""});
    if (context_.hooks.channelLogin) {
        context_.hooks.channelLogin(std::move(listener));
        return;
    }
    // The user id is built from the channel and the device, so the same pair logs in as the same
    // user each time: channel "x" on device "7" is "localx7".
    const ChannelLoginResult result{.channelCode = re_.channelCode,
                                    .status = "success",
                                    .channelUserId = "local" + re_.channelCode + re_.deviceId,
                                    .accessCode = "local"};
    context_.later([listener, result] { listener(result); });
}

void LocalGoogleCall::channelLogout(std::function<void()> listener) {
    context_.calls.record("channelLogout");
    context_.later(std::move(listener));
}

void LocalGoogleCall::channelExitApp(std::function<void(const std::string&)> listener) {
    context_.calls.record("channelExitApp");
    context_.later([listener] { listener("success"); });
}

void LocalGoogleCall::purchase(EventListener listener, const std::string& order) {
    // The order holds the channel's access token.
    context_.calls.record("purchase");
    context_.sell(context_.hooks.channelPurchase, std::move(listener), order, productOf(order));
}

void LocalGoogleCall::trackData(std::string_view event, std::string_view data) {
    // Empty data is left out of the record instead of being logged as an empty value; trackMission
    // and setOfferUserInfo treat their last text the same way.
    if (data.empty()) {
        context_.calls.record("trackData", {event});
    } else {
        context_.calls.record("trackData", {event, data});
    }
}

void LocalGoogleCall::trackUserInfo(std::string_view json) {
    context_.calls.record("trackUserInfo", {json});
}

void LocalGoogleCall::uploadUserInfo(std::string_view json) {
    context_.calls.record("uploadUserInfo", {json});
}

void LocalGoogleCall::buoControl(bool isShown) {
    // fmt writes a bool as "true" or "false", not as 1 or 0.
    context_.calls.record("buoControl", {to_string(isShown)});
}

void LocalGoogleCall::trackReward(double amount, std::string_view kind) {
    context_.calls.record("trackReward", {to_string(amount), kind});
}

void LocalGoogleCall::trackMission(std::string_view id, MissionStage stage, std::string_view text) {
    const std::string number = to_string(static_cast<int>(stage));
    if (text.empty()) {
        context_.calls.record("trackMission", {id, number});
    } else {
        context_.calls.record("trackMission", {id, number, text});
    }
}

void LocalGoogleCall::showOfferWall(OfferListener listener) {
    context_.calls.record("showOfferWall");
    offer(context_, context_.hooks.offerWall, std::move(listener));
}

void LocalGoogleCall::showOfferVideo(OfferListener listener) {
    context_.calls.record("showOfferVideo");
    offer(context_, context_.hooks.offerVideo, std::move(listener));
}

void LocalGoogleCall::setOfferUserInfo(std::string_view kind, std::string_view value, std::string_view secondValue) {
    if (secondValue.empty()) {
        context_.calls.record("setOfferUserInfo", {kind, value});
    } else {
        context_.calls.record("setOfferUserInfo", {kind, value, secondValue});
    }
}

void LocalGoogleCall::startPush(GiftListener listener, const std::string&) {
    context_.calls.record("startPush");
    // Only stored, not called here. LocalPlugins::startPush fills the same place, so the latest
    // start on either bridge replaces the listener before it.
    context_.pushListener = std::move(listener);
}

void LocalGoogleCall::redeemPushCode(GiftListener listener, const std::string& code) {
    context_.calls.record("redeemPushCode", {code});
    context_.redeem(std::move(listener), code);
}

void LocalGoogleCall::adsInit(int count) {
    context_.calls.record("adsInit", {to_string(count)});
}

void LocalGoogleCall::ads(std::string_view kind, std::optional<bool> isShown) {
    // Tests whether a value was given, not whether it is true: hiding the banner is recorded as
    // "banner", "false", while a video is recorded as "video" alone.
    if (isShown) {
        context_.calls.record("ads", {kind, to_string(*isShown)});
    } else {
        context_.calls.record("ads", {kind});
    }
}

void LocalGoogleCall::contentInit(EventListener, const ContentKeys&) {
    context_.calls.record("contentInit");
}

void LocalGoogleCall::requestContent(std::string_view placement, bool showsAtOnce) {
    context_.calls.record("requestContent", {placement, to_string(showsAtOnce)});
}

void LocalAmazonCall::initIAP() {
    context_.calls.record("amazon.initIAP");
}

void LocalAmazonCall::purchase(EventListener listener, const std::string& productId) {
    context_.calls.record("amazon.purchase", {productId});
    // The last argument gives the payment a receiptId, which a channel's order does without.
    context_.sell(context_.hooks.amazonPurchase, std::move(listener), productId, productId, true);
}

void LocalAmazonCall::notifyFulfillment(std::string_view receiptId) {
    context_.calls.record("amazon.notifyFulfillment", {receiptId});
}

void LocalAmazonCall::initAds(const std::string&) {
    context_.calls.record("amazon.initAds");
}

void LocalAmazonCall::displayAds(bool isShown) {
    context_.calls.record("amazon.displayAds", {to_string(isShown)});
}

void LocalAmazonCall::submitScore(std::string_view id, int value) {
    context_.calls.record("amazon.submitScore", {id, to_string(value)});
}

bool LocalAmazonCall::showGameCircle(std::string_view view) {
    context_.calls.record("amazon.showGameCircle", {view});
    return false;
}

void LocalPlugins::startAnalytics(const std::string&) {
    context_.calls.record("analytics.start");
}

void LocalPlugins::logEvent(std::string_view event, const EventParams& params) {
    if (params.empty()) {
        context_.calls.record("logEvent", {event});
    } else {
        context_.calls.record("logEvent", {event, protocol::toText(params)});
    }
}

void LocalPlugins::startPush(const std::string&, GiftListener listener) {
    context_.calls.record("push.start");
    context_.pushListener = std::move(listener);
}

void LocalPlugins::redeemOfferCode(const std::string& code, GiftListener listener) {
    context_.calls.record("push.redeem", {code});
    context_.redeem(std::move(listener), code);
}

void LocalPlugins::startMediation(const std::string&, int interstitialCount) {
    context_.calls.record("mediation.start", {to_string(interstitialCount)});
}

void LocalPlugins::showMediationBanner(bool isShown) {
    context_.calls.record("mediation.banner", {to_string(isShown)});
}

void LocalPlugins::showMediationInterstitial() {
    context_.calls.record("mediation.interstitial");
}

void LocalPlugins::requestContent(std::string_view placement, const ContentKeys&, EventListener) {
    context_.calls.record("content.request", {placement});
}

void LocalPlugins::startInterstitials(const ServiceParams::AdApp&) {
    context_.calls.record("interstitials.start");
}

void LocalPlugins::cache(AdPage page) {
    context_.calls.record("interstitials.cache", {nameOf(page)});
    // A page counts as cached at once, and show() uses it up, so it has to be cached again before
    // the next time.
    cached_.insert(page);
}

void LocalPlugins::show(AdPage page) {
    context_.calls.record("interstitials.show", {nameOf(page)});
    // Erasing a page that was not cached does nothing, so show() needs no earlier cache().
    cached_.erase(page);
    if (page == AdPage::MoreApps) {
        callIfSet(context_.hooks.moreGames);
    }
}

void LocalPlugins::startBanners(std::string_view network, const std::string&, std::function<void()> onArrival) {
    context_.calls.record("banners.start", {network});
    // Kept for showBanner, so startBanners has to come first; otherwise a banner is recorded but
    // no arrival is reported.
    onBannerArrival_ = std::move(onArrival);
}

void LocalPlugins::showBanner(Vec2 position, bool isTest) {
    context_.calls.record("banners.show", {to_string(position.x), to_string(position.y), isTest ? "test" : "live"});
    // Takes a copy of the callback, so an arrival already under way is not affected when
    // startBanners sets another.
    context_.later([onArrival = onBannerArrival_] { callIfSet(onArrival); });
}

void LocalPlugins::hideBanner() {
    context_.calls.record("banners.hide");
}

} // namespace torvane
