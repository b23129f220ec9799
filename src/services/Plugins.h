#pragma once

#include "engine/Geometry.h"
#include "services/NativeBridges.h"
#include "services/ServiceParams.h"

namespace torvane {

using EventParams = std::map<std::string, std::string>;

enum class AdPage { Interstitial, MoreApps };

/// The platform's plug-ins for the services that do not go through a native bridge.
class Plugins {
public:
    virtual ~Plugins() = default;

    virtual void startAnalytics(const std::string& key) = 0;
    virtual void logEvent(std::string_view event, const EventParams& params) = 0;

    /// Push, ad mediation and placement content on iOS.
    virtual void startPush(const std::string& key, GiftListener listener) = 0;
    virtual void redeemOfferCode(const std::string& code, GiftListener listener) = 0;
    virtual void startMediation(const std::string& key, int interstitialCount) = 0;
    virtual void showMediationBanner(bool isShown) = 0;
    virtual void showMediationInterstitial() = 0;
    virtual void requestContent(std::string_view placement, const ContentKeys& keys, EventListener listener) = 0;

    /// The interstitial network: starting it opens a session and turns automatic caching on.
    virtual void startInterstitials(const ServiceParams::AdApp& app) = 0;
    virtual bool hasCached(AdPage page) const = 0;
    virtual void cache(AdPage page) = 0;
    virtual void show(AdPage page) = 0;

    /// The banner library. `onArrival` runs when a banner has come onto the screen.
    virtual void startBanners(std::string_view network, const std::string& appId, std::function<void()> onArrival) = 0;
    virtual void showBanner(Vec2 position, bool isTest) = 0;
    virtual void hideBanner() = 0;
};

} // namespace torvane
