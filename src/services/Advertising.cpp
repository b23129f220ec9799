/*
 * Routes interstitials and banners to the network that fits the build and platform. The parts
 * share one context with the main switch, the test mode and a call counter, so a change made
 * through the facade reaches all of them at once. Construction starts the networks and then turns
 * ads off, so they stay hidden until activate is called with true. Afterwards each request checks
 * the switches and picks a plugin, the Amazon bridge or the mediation network.
 */
#include "services/Advertising.h"

namespace torvane {

bool AdContext::countTo(int n) {
    // With n of 3, the first two calls are false, and the third is true and starts over. The test
    // is for equality and the counter is shared, so callers should agree on one n of at least 1.
    if (++autoCount != n) {
        return false;
    }
    autoCount = 0;
    return true;
}

void Interstitials::init(const ServiceParams::Interstitials& apps) {
    const RuntimeEnvironment& re = context_.re;
    context_.plugins.startInterstitials(re.isIOS ? apps.ios : re.isAmazon ? apps.amazon : apps.google);
}

void Interstitials::cacheAds() {
    for (const AdPage page : {AdPage::Interstitial, AdPage::MoreApps}) {
        // Skips a page that is already cached, so this can be called repeatedly.
        if (!context_.re.isSimulator && !context_.plugins.hasCached(page)) {
            context_.plugins.cache(page);
        }
    }
}

bool Interstitials::show() {
    const bool shows = isActive_ && context_.showsAds();
    if (shows) {
        context_.plugins.show(AdPage::Interstitial);
    }
    return shows;
}

void Interstitials::showEvery(int n) {
    // The call is counted even while ads are off, because the switches are checked only in show.
    if (context_.countTo(n)) {
        show();
    }
}

void Interstitials::moregames() {
    if (!context_.re.isSimulator) {
        context_.plugins.show(AdPage::MoreApps);
    }
}

void InterstitialAds::show(std::string_view placement) {
    const RuntimeEnvironment& re = context_.re;
    const bool isAtEdge = placement == "game_launch" || placement == "game_exit";
    const bool isInMenu = placement == "pause_screen" || placement == "daily_reward" || placement == "press_shop";
    const bool isAfterBattle = placement == "game_over" || placement == "game_result";
    // This placement and the video come first because they are requested by name on any build and
    // do not pass through the showsAds check.
    if (placement == "click_more_games") {
        re.isChina ? context_.mediation.showMoreApps() : interstitials_.moregames();
    } else if (placement == "video_reward") {
        if (!re.isAmazon && !re.isIOS) {
            context_.mediation.showVideo();
        }
    } else if (re.isChina) {
        // The interstitial network is not started on China builds, so the remaining placements
        // show nothing there.
        if (isInMenu || placement == "game_result") {
            showSmartWall();
        }
    } else if (isAfterBattle && !re.isAmazon && !re.isAdmobAd) {
        // The smart wall follows a battle only on builds whose banners use mediation too. On
        // Amazon or AdMob builds, game_over falls through to the interstitial below, as
        // pause_screen does on every build outside China.
        showSmartWall();
    } else if (isAtEdge || isInMenu || isAfterBattle) {
        interstitials_.show();
    }
}

void InterstitialAds::showEvery(int n) {
    if (context_.countTo(n)) {
        showSmartWall();
    }
}

void InterstitialAds::showSmartWall() {
    if (context_.showsAds()) {
        context_.mediation.showSmartWall();
    }
}

void BannerAds::init(Options options) {
    // Indexed by the value of Network, so the order must match that enum: Size320x50 has the value
    // 2 and selects the third name.
    constexpr std::string_view networkNames[] = {"apple", "320x48", "320x50", "configured"};
    options_ = std::move(options);
    // A test mode set in the context wins; the option counts only while the context has none.
    options_.isTest = context_.isTest.value_or(options_.isTest);
    isInited_ = true;
    if (usesMediation()) {
        context_.mediation.init(options_.interstitialCount);
    } else if (context_.re.isAdmobAd) {
        // Looks at shownAt_ when the callback runs, not now, so a banner requested in the meantime
        // stays. The lifetime guard keeps the callback from touching a destroyed object.
        const auto hideIfUnwanted = lifetime_.whileAlive([this] {
            if (!shownAt_) {
                context_.plugins.hideBanner();
            }
        });
        context_.plugins.startBanners(networkNames[static_cast<int>(options_.network)], options_.appId, hideIfUnwanted);
    }
}

void BannerAds::show(Position position) {
    if (!context_.showsAds()) {
        return;
    }
    if (usesMediation()) {
        context_.mediation.showBanner();
        // Remembered here as well, so that activate knows there is a banner to hide.
        shownAt_ = position;
        return;
    }
    if (context_.re.isAmazon) {
        context_.amazonCall.displayAds(true);
    }
    // Asking again for the current position does nothing, while another position moves the banner.
    if (isActive_ && isInited_ && shownAt_ != position) {
        showFromLibrary(position);
    }
}

void BannerAds::showFromLibrary(Position position) {
    constexpr double androidOverhang = 7;
    constexpr double configuredIosHeight = 64;
    const double bottom = context_.contentSize.y;
    double y = position == Position::Top ? 0 : bottom;
    if (context_.re.isAndroid && position == Position::Bottom) {
        // Places the top edge one banner height above the bottom, less the overhang. For a 533 by
        // 32 banner on content of 1066 by 640, the height is 64 and y is 640 + 7 - 64 = 583.
        y += androidOverhang - getSize().y;
    } else if (context_.re.isIOS && options_.network == Network::Configured) {
        y = bottom - configuredIosHeight;
    }
    // A banner at another position is hidden first, so that two are not up together.
    if (shownAt_) {
        context_.plugins.hideBanner();
    }
    shownAt_ = position;
    context_.plugins.showBanner({0, y}, options_.isTest);
}

void BannerAds::hide() {
    if (!context_.showsAds()) {
        return;
    }
    if (usesMediation()) {
        context_.mediation.hideBanner();
    } else if (context_.re.isAmazon) {
        context_.amazonCall.displayAds(false);
    } else if (isActive_ && isInited_ && shownAt_) {
        context_.plugins.hideBanner();
    }
    shownAt_.reset();
}

void BannerAds::activate(bool isActive) {
    // Hiding must come before the flag changes, because hide reaches the plugin only while the
    // flag is set.
    if (!isActive && shownAt_) {
        hide();
    }
    isActive_ = isActive;
}

Vec2 BannerAds::getSize() const {
    // A banner is stretched to the content's width.
    const Vec2 pixels = bannerPixels();
    // The height grows with the width: 320 by 50 on content 960 wide takes 960 by 150.
    return {context_.contentSize.x, pixels.y * context_.contentSize.x / pixels.x};
}

/// The game is always wider than high, so these are the landscape sizes.
Vec2 BannerAds::bannerPixels() const {
    const RuntimeEnvironment& re = context_.re;
    switch (options_.network) {
    case Network::Apple:
        return re.isIPad ? Vec2{1024, 66} : Vec2{480, 32};
    case Network::Size320x48:
        return {320, 48};
    case Network::Size320x50:
        return {320, 50};
    case Network::Configured:
        break;
    }
    return re.isAmazon ? Vec2{1024, 50} : re.isAPad ? Vec2{1280, 90} : Vec2{533, 32};
}

// The parts hold references to context_, which is declared ahead of them and therefore built
// first. Ads are switched off at the end in the simulator too.
Advertising::Advertising(AdContext context, const ServiceParams& params) : context_(context) {
    if (!context_.re.isSimulator) {
        setTest(false);
        initNetworks(params);
    }
    activate(false);
}

void Advertising::initNetworks(const ServiceParams& params) {
    const RuntimeEnvironment& re = context_.re;
    if (!re.isChina) {
        interstitials.init(params.interstitials);
    }
    if (re.isAmazon) {
        context_.amazonCall.initAds(params.amazon.key);
    }
    // AdMob takes precedence over mediation. Without AdMob, a negative interstitial count leaves
    // the banners uninitialised, and a BannersQueue then leaves them out.
    if (re.isAdmobAd) {
        bannerAds.init({.appId = params.bannerNetwork.iosAppId});
    } else if (params.mediation.interstitialCount >= 0) {
        bannerAds.init({.interstitialCount = params.mediation.interstitialCount});
    }
}

} // namespace torvane
