/*
 * Turns the methods of three advertising facades into named operations on a NetworkPlugin, with
 * numbers sent as text. BannerMediation and AppWall send nothing until an init has set isInited_.
 * CurrencyOfferWall starts itself in its constructor and then polls: timers send requestNewCoins,
 * and each answer goes through takeCoins to onCurrency.
 */
#include "services/SpareNetworks.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"

namespace torvane {

namespace {

using fmt::to_string;

struct CoinsEvent : protocol::Record {
    int delta = 0;
    std::string transactionId;

    void fields(protocol::Fields& field) {
        field("delta", delta);
        field("transactionId", transactionId);
    }
};

} // namespace

void BannerMediation::init(const Options& options) {
    EventParams values{{"adDelay", to_string(options.adDelaySeconds)},
                       {"x", to_string(options.position.x)},
                       {"y", to_string(options.position.y)},
                       {"scale", to_string(options.scale)}};
    if (options.isAnimated) {
        values.insert({{"animationMs", "2000"}, {"animationY", "-80"}});
    }
    plugin_.call("init", values, {});
    isInited_ = true;
}

void BannerMediation::initFromServer(const std::string& server, const std::string& configurationName) {
    plugin_.call("init", {{"server", server}, {"configuration", configurationName}}, {});
    isInited_ = true;
}

void BannerMediation::show() {
    if (isInited_ && isActive_ && context_.showsAds()) {
        plugin_.call("show", {}, {});
    }
}

// Does not ask isActive_ or showsAds(), so a banner can still be taken down after either has
// turned false. activate(false) relies on this, as it clears isActive_ first.
void BannerMediation::hide() {
    if (isInited_) {
        plugin_.call("hide", {}, {});
    }
}

void BannerMediation::setPosition(Vec2 position) {
    if (isInited_) {
        plugin_.call("setPosition", {{"x", to_string(position.x)}, {"y", to_string(position.y)}}, {});
    }
}

// Switching on only lifts the block; the banner comes back with the next show().
void BannerMediation::activate(bool isActive) {
    isActive_ = isActive;
    if (!isActive) {
        hide();
    }
}

void AppWall::init(const ServiceParams& params) {
    plugin_.call("init", {{"key", params.appWall.key}}, {});
    isInited_ = true;
}

// Unlike the interstitial and the banner, the wall does not depend on showsAds().
void AppWall::showWall() {
    if (isInited_) {
        plugin_.call("showWall", {}, onWall);
    }
}

void AppWall::showInterstitial() {
    if (isInited_ && context_.showsAds()) {
        plugin_.call("showInterstitial", {}, onInterstitial);
    }
}

void AppWall::show() {
    if (isInited_ && context_.showsAds()) {
        plugin_.call(
            "showBanner",
            {{"vertical", to_string(static_cast<int>(row))}, {"horizontal", to_string(static_cast<int>(column))}},
            onBanner);
    }
}

void AppWall::hide() {
    if (isInited_) {
        plugin_.call("hideBanner", {}, {});
    }
}

CurrencyOfferWall::CurrencyOfferWall(Engine& engine, NetworkPlugin& plugin, Options options)
    : timers_(engine.plainTimers()), plugin_(plugin), options_(std::move(options)) {
    plugin_.call("start",
                 {{"appId", options_.appId},
                  {"userId", options_.userId},
                  {"securityToken", options_.securityToken},
                  {"currency", options_.currencyName}},
                 {});
    scheduleRequests();
    // Every event other than Resume ends the running series of requests.
    engine.onSystem.connect(
        *this, [this](SystemEvent event) { event == SystemEvent::Resume ? scheduleRequests() : requests_.reset(); });
}

void CurrencyOfferWall::showOfferWall() {
    plugin_.call("showOfferWall", {}, {});
}

void CurrencyOfferWall::showVideoOffers() {
    plugin_.call("showVideoOffers", {}, {});
}

void CurrencyOfferWall::scheduleRequests() {
    // Replacing the Lifetime ends the timers bound to the old one, so a resume starts the series
    // afresh instead of running two side by side.
    requests_.emplace();
    // All seven timers are set now and count from now, not from each other: the last request goes
    // out after 64 seconds, and then none until the next resume.
    for (const int seconds : {1, 2, 4, 8, 16, 32, 64}) {
        timers_.after(*requests_, seconds * 1000.0, [this] {
            plugin_.call("requestNewCoins", {}, whileAlive([this](const std::string& event) { takeCoins(event); }));
        });
    }
}

void CurrencyOfferWall::takeCoins(const std::string& event) {
    try {
        const auto coins = protocol::fromText<CoinsEvent>(event);
        // The exchange remembers the new id and returns the one before, so a repeated answer pays
        // once: 5 coins each under ids "a", "a", "b" pay 5, nothing and 5. A delta of zero or less
        // stops before the exchange and leaves the remembered id alone.
        if (coins.delta > 0 && std::exchange(lastTransaction_, coins.transactionId) != coins.transactionId) {
            callIfSet(options_.onCurrency, coins.delta);
        }
    } catch (const protocol::ProtocolError& error) {
        log::warning("The offer wall's answer is unusable: {}", error.what());
    }
}

} // namespace torvane
