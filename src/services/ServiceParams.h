#pragma once

#include "protocol/Record.h"

namespace torvane {

/// What a key holds when the build has none.
inline constexpr const char* missingKey = "TODO";

/// The keys and switches of the outside services, a group for each. They come with the settings and are never logged.
struct ServiceParams : protocol::Record {
    struct Push : protocol::Record {
        std::string iosKey = missingKey;
        std::string androidKey = missingKey;
        std::string android360Key = missingKey;
        /// The forms of the two Android keys that are used while `release` is off.
        std::string androidDevelopmentKey = missingKey;
        std::string android360DevelopmentKey = missingKey;

        void fields(protocol::Fields& field);
    };

    struct Mediation : protocol::Record {
        std::string iosKey = missingKey;
        /// Below 0 no banner network is started.
        int interstitialCount = -1;

        void fields(protocol::Fields& field);
    };

    /// What the interstitial network knows an application by.
    struct AdApp {
        std::string id = missingKey;
        std::string signature = missingKey;
        /// Amazon only.
        std::string bundle;
    };

    struct Interstitials : protocol::Record {
        AdApp google;
        AdApp ios;
        AdApp amazon{.bundle = missingKey};

        void fields(protocol::Fields& field);
    };

    struct SingleKey : protocol::Record {
        std::string key = missingKey;

        void fields(protocol::Fields& field);
    };

    struct BannerNetwork : protocol::Record {
        bool isUsedOnIos = false;
        std::string iosAppId = missingKey;

        void fields(protocol::Fields& field);
    };

    struct Flurry : protocol::Record {
        std::string androidAppId = missingKey;
        std::string iosAppId = missingKey;

        void fields(protocol::Fields& field);
    };

    bool release = true;
    Push push;
    Mediation mediation;
    Interstitials interstitials;
    SingleKey amazon;
    SingleKey appWall;
    BannerNetwork bannerNetwork;
    Flurry flurry;
    std::string huaweiPayKey = missingKey;
    std::string huaweiBuoSecret = missingKey;
    bool verifiesPurchases = false;

    /// The Android push keys in the form that `release` selects.
    const std::string& androidPushKey() const { return release ? push.androidKey : push.androidDevelopmentKey; }
    const std::string& android360PushKey() const {
        return release ? push.android360Key : push.android360DevelopmentKey;
    }

    void fields(protocol::Fields& field);
};

} // namespace torvane
