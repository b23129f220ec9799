#pragma once

#include "services/Plugins.h"

namespace torvane {

struct RuntimeEnvironment;

/// Which of the two ways to a service a build has. The simulator has neither, so there nothing is called.
struct ServiceRoute {
    GoogleCall* android = nullptr;
    Plugins* ios = nullptr;
};

/// The offer wall and the reward video. Only Android builds have them; elsewhere no listener is ever called.
class OfferWall {
public:
    OfferWall(ServiceRoute route, bool isGoogle) : bridge_(route.android), isGoogle_(isGoogle) {}

    bool isAvailable() const { return bridge_ != nullptr; }

    void showAD(OfferListener listener);
    void showVideo(OfferListener listener);

    /// Only Google builds tell the network about the player.
    void setUserID(std::string_view name, protocol::Id groupId);
    void setUserLevel(int level);
    void setUserStamina(int value);

private:
    void tell(std::string_view kind, std::string_view value, std::string_view secondValue = {});

    GoogleCall* bridge_;
    bool isGoogle_;
};

/// The push service, which also delivers gifts and redeems codes.
class Push {
public:
    Push(ServiceRoute route, const ServiceParams& params) : route_(route), params_(params) {}

    void start(GiftListener listener);

    /// iOS builds use their own key instead.
    void startByKey(const std::string& key, GiftListener listener);
    void redeemCode(GiftListener listener, const std::string& code);

private:
    ServiceRoute route_;
    const ServiceParams& params_;
};

/// The ad-mediation network. Its iOS form has no more-games page and no video.
class MediationAds {
public:
    MediationAds(ServiceRoute route, const ServiceParams& params) : route_(route), params_(params) {}

    void init(int count);
    void showBanner() { setBanner(true); }
    void hideBanner() { setBanner(false); }
    void showSmartWall();
    void showMoreApps();
    void showVideo();

private:
    void setBanner(bool isShown);

    ServiceRoute route_;
    const ServiceParams& params_;
};

/// The placement-content network.
class ContentAds {
public:
    struct Options {
        EventListener listener;
        ContentKeys ios;
        ContentKeys android;
    };

    explicit ContentAds(ServiceRoute route) : route_(route) {}

    void init(Options options);
    void contentRequest(std::string_view placement);

private:
    ServiceRoute route_;
    Options options_;
};

/// One set of operations for four outside services, whichever way the build reaches them.
struct ServicePlugins {
    ServicePlugins(const RuntimeEnvironment& re, const ServiceParams& params, GoogleCall& googleCall, Plugins& plugins);

    OfferWall offerWall;
    Push push;
    MediationAds mediationAds;
    ContentAds contentAds;
};

} // namespace torvane
