/*
 * Four facades pass their calls on to one of two bridges, picked once when ServicePlugins is
 * built. routeOf fills at most one pointer of a ServiceRoute, and the methods test those pointers
 * instead of asking about the platform again. A call that finds no pointer it can use does
 * nothing, and its listener is dropped without an answer. The facades keep pointers to the bridges
 * and a reference to the parameters, so all of these must outlive them.
 */
#include "services/ServicePlugins.h"

#include "services/RuntimeEnvironment.h"

namespace torvane {

namespace {

ServiceRoute routeOf(const RuntimeEnvironment& re, bool usesPlugin, GoogleCall& googleCall, Plugins& plugins) {
    if (re.isSimulator) {
        return {};
    }
    // Naming one member leaves the other null, so the order in which the methods test the two
    // pointers does not matter.
    return usesPlugin ? ServiceRoute{.ios = &plugins} : ServiceRoute{.android = &googleCall};
}

} // namespace

// The routes can differ within one build: with isIOS and isAdmobAd both true, mediationAds gets
// googleCall while push and contentAds get plugins.
ServicePlugins::ServicePlugins(const RuntimeEnvironment& re, const ServiceParams& params, GoogleCall& googleCall,
                               Plugins& plugins)
    : offerWall(routeOf(re, re.isIOS, googleCall, plugins), re.isGoogle),
      push(routeOf(re, re.isIOS, googleCall, plugins), params),
      mediationAds(routeOf(re, re.isIOS && !re.isAdmobAd, googleCall, plugins), params),
      contentAds(routeOf(re, re.isIOS, googleCall, plugins)) {}

void OfferWall::showAD(OfferListener listener) {
    if (bridge_) {
        bridge_->showOfferWall(std::move(listener));
    }
}

void OfferWall::showVideo(OfferListener listener) {
    if (bridge_) {
        bridge_->showOfferVideo(std::move(listener));
    }
}

void OfferWall::setUserID(std::string_view name, protocol::Id groupId) {
    tell("UserId", name, std::to_string(groupId));
}

void OfferWall::setUserLevel(int level) {
    tell("Level", std::to_string(level));
}

void OfferWall::setUserStamina(int value) {
    tell("setUserStamina", std::to_string(value));
}

// An Android build for another store can show the wall but sends nothing here. Level 7 goes out as
// "Level", "7" and an empty second value.
void OfferWall::tell(std::string_view kind, std::string_view value, std::string_view secondValue) {
    if (bridge_ && isGoogle_) {
        bridge_->setOfferUserInfo(kind, value, secondValue);
    }
}

void Push::start(GiftListener listener) {
    startByKey(params_.androidPushKey(), std::move(listener));
}

void Push::startByKey(const std::string& key, GiftListener listener) {
    if (route_.android) {
        route_.android->startPush(std::move(listener), key);
    } else if (route_.ios) {
        route_.ios->startPush(params_.push.iosKey, std::move(listener));
    }
}

void Push::redeemCode(GiftListener listener, const std::string& code) {
    if (route_.android) {
        route_.android->redeemPushCode(std::move(listener), code);
    } else if (route_.ios) {
        // The iOS service knows no souls.
        route_.ios->redeemOfferCode(code, [listener = std::move(listener)](const Gift& gift) {
            // The gift is filled by position, so this line depends on the order of Gift's members;
            // those after the fifth keep their defaults.
            listener({gift.error, gift.reference, gift.removeAds, gift.coinsAmount, gift.diamondsAmount});
        });
    }
}

void MediationAds::init(int count) {
    if (route_.android) {
        route_.android->adsInit(count);
    } else if (route_.ios) {
        route_.ios->startMediation(params_.mediation.iosKey, count);
    }
}

void MediationAds::setBanner(bool isShown) {
    if (route_.android) {
        route_.android->ads("banner", isShown);
    } else if (route_.ios) {
        route_.ios->showMediationBanner(isShown);
    }
}

void MediationAds::showSmartWall() {
    if (route_.android) {
        route_.android->ads("smartwall", {});
    } else if (route_.ios) {
        route_.ios->showMediationInterstitial();
    }
}

void MediationAds::showMoreApps() {
    if (route_.android) {
        route_.android->ads("moreapps", {});
    }
}

void MediationAds::showVideo() {
    if (route_.android) {
        route_.android->ads("video", {});
    }
}

void ContentAds::init(Options options) {
    // Stored before the route is tested, because on iOS nothing is called here and contentRequest
    // later reads the keys and the listener from options_.
    options_ = std::move(options);
    if (route_.android) {
        route_.android->contentInit(options_.listener, options_.android);
    }
}

void ContentAds::contentRequest(std::string_view placement) {
    if (route_.android) {
        route_.android->requestContent(placement, true);
    } else if (route_.ios) {
        route_.ios->requestContent(placement, options_.ios, options_.listener);
    }
}

} // namespace torvane
