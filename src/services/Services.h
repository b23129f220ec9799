#pragma once

#include "services/Advertising.h"
#include "services/Analytics.h"
#include "services/ChannelLogin.h"
#include "services/Settings.h"
#include "services/StandIns.h"
#include "services/UnfinishedPayments.h"

namespace torvane {

class Engine;

/// The outside services behind their facades. None of them exists on the desktop, so each facade ends in a stand-in.
struct Services {
    Services(Engine& engine, const Settings& settings);

    const ServiceParams params;
    RuntimeEnvironment re;

    /// Shared by the store layer and the stores that stand in below it.
    UnfinishedPayments payments;
    StandInContext standIns;
    CallLog& calls = standIns.calls;
    LocalGoogleCall googleCall{standIns, re};
    LocalAmazonCall amazonCall{standIns};
    LocalPlugins plugins{standIns};

    Analytics flurry{re, params.flurry, googleCall, plugins};
    ServicePlugins servicePlugins{re, params, googleCall, plugins};
    Advertising iAds;
    ChannelLogin channelLogin{re, googleCall};
};

} // namespace torvane
