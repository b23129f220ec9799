#pragma once

#include <string>

namespace torvane {

struct Settings;

/// The flags that tell the builds apart, worked out once from the settings.
struct RuntimeEnvironment {
    explicit RuntimeEnvironment(const Settings& settings);

    bool isSimulator = false;
    bool isAndroid = false;
    bool isAmazon = false;
    bool isNook = false;
    bool isGoogle = false;
    bool isSamsung = false;
    bool isChina = false;
    bool hasMoreApps = true;
    /// Two digits that the servers are told. A channel's login may replace them.
    std::string channelCode = "00";
    std::string androidBatchKey;
    bool isIOS = false;
    bool isIPad = false;
    bool isAPad = false;
    /// Banners come from the platform's banner library.
    bool isAdmobAd = false;
    bool validIAP = false;
    bool validGC = false;
    bool validAD = false;
    std::string targetAppStore;
    std::string deviceId;
    std::string model;

    /// Login, logout, exit and payment go through the channel's native bridge.
    bool isChannelBuild() const { return isChina && targetAppStore != "chinaEmpty"; }
    bool isHuawei() const { return isChina && channelCode == "14"; }
    bool isTencent() const { return isChina && channelCode == "12"; }

    /// The channel wants to be told about the player, and has a floating control on the menu.
    bool channelFollowsPlayer() const { return isHuawei() || (isChina && channelCode == "20"); }
};

} // namespace torvane
