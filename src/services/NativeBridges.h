#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "protocol/Record.h"

namespace torvane {

/// Gets what a video or the offer wall paid; 0 or less is nothing.
using OfferListener = std::function<void(int amount, const std::string& currencyName)>;

/// A gift of the push service, or the outcome of redeeming a code.
struct Gift {
    /// A language key; empty on success.
    std::string error;
    /// Empty for a restored gift.
    std::string reference;
    bool removeAds = false;
    int coinsAmount = 0;
    int diamondsAmount = 0;
    /// Souls: "hero" and "2" give `amount` of "hero2_soul".
    std::string stoneType;
    std::string heroType;
    int amount = 0;
};

using GiftListener = std::function<void(const Gift&)>;

/// Gets a store's transaction event, or an event of the content network, as JSON text.
using EventListener = std::function<void(const std::string& event)>;

struct ChannelLoginResult {
    std::string channelCode;
    /// "success", "fail" or "repeatLogin".
    std::string status;
    std::string channelUserId;
    std::string userName;
    std::string accessCode;
};

using ChannelLoginListener = std::function<void(const ChannelLoginResult&)>;

/// The two keys that the Huawei channel's login is given.
struct ChannelKeys {
    std::string payKey;
    std::string buoSecret;
};

/// What the content network knows an application by.
struct ContentKeys {
    std::string token;
    std::string secret;
};

enum class MissionStage { Begun = 0, Completed = 1, Failed = 2 };

/// The native bridge of the Android builds. Listeners are called later, as events.
class GoogleCall {
public:
    virtual ~GoogleCall() = default;

    virtual void channelLogin(ChannelLoginListener listener, const std::optional<ChannelKeys>& keys) = 0;
    virtual void channelLogout(std::function<void()> listener) = 0;
    /// "success" lets the game quit.
    virtual void channelExitApp(std::function<void(const std::string& result)> listener) = 0;
    virtual void purchase(EventListener listener, const std::string& order) = 0;

    /// `data` is a JSON object, or empty.
    virtual void trackData(std::string_view event, std::string_view data) = 0;
    virtual void trackUserInfo(std::string_view json) = 0;
    virtual void uploadUserInfo(std::string_view json) = 0;
    virtual void buoControl(bool isShown) = 0;
    virtual void trackReward(double amount, std::string_view kind) = 0;
    virtual void trackMission(std::string_view id, MissionStage stage, std::string_view text) = 0;

    virtual void showOfferWall(OfferListener listener) = 0;
    virtual void showOfferVideo(OfferListener listener) = 0;
    virtual void setOfferUserInfo(std::string_view kind, std::string_view value, std::string_view secondValue) = 0;

    virtual void startPush(GiftListener listener, const std::string& key) = 0;
    virtual void redeemPushCode(GiftListener listener, const std::string& code) = 0;

    virtual void adsInit(int count) = 0;
    /// "banner", which alone takes the flag, "smartwall", "moreapps" or "video".
    virtual void ads(std::string_view kind, std::optional<bool> isShown) = 0;

    virtual void contentInit(EventListener listener, const ContentKeys& keys) = 0;
    virtual void requestContent(std::string_view placement, bool showsAtOnce) = 0;
};

/// The native bridge of the Amazon builds.
class AmazonCall {
public:
    virtual ~AmazonCall() = default;

    virtual void initIAP() = 0;
    virtual void purchase(EventListener listener, const std::string& productId) = 0;
    virtual void notifyFulfillment(std::string_view receiptId) = 0;
    virtual void initAds(const std::string& key) = 0;
    virtual void displayAds(bool isShown) = 0;
    virtual void submitScore(std::string_view id, int value) = 0;

    /// False when the player is not signed in to the game service.
    virtual bool showGameCircle(std::string_view view) = 0;
};

} // namespace torvane
