/*
 * Derives the build flags from the device settings. The constructor classifies by store name or,
 * for a simulator or an unnamed store, by device model. The remaining flags are worked out from
 * those results, so the order of its steps matters.
 */
#include "services/RuntimeEnvironment.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"
#include "services/Settings.h"

namespace torvane {

namespace {

constexpr double tabletInches = 6;

constexpr std::pair<std::string_view, std::string_view> chinaChannels[] = {
    {"chinaXiaomi", "30"}, {"china360", "11"},   {"chinaHuawei", "14"},
    {"chinaUcjy", "20"},   {"chinaBaidu", "10"}, {"chinaTencent", "12"},
};

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return contains(text, part); });
}

// "chinaHuawei" sets isAndroid and isChina, keeps hasMoreApps and gets the channel code "14". A
// name that matches no listed channel keeps the default code, and any name without "apple" counts
// as Android.
void classifyByStore(RuntimeEnvironment& re) {
    const std::string& store = re.targetAppStore;
    re.isAndroid = !contains(store, "apple");
    re.isAmazon = contains(store, "amazon");
    re.isNook = contains(store, "nook");
    re.isGoogle = contains(store, "google");
    re.isSamsung = contains(store, "samsung");
    re.isChina = contains(store, "china");
    re.hasMoreApps = !containsAny(store, {"china360", "chinaBaidu", "chinaUnion"});
    for (const auto& [fragment, code] : chinaChannels) {
        if (contains(store, fragment)) {
            re.channelCode = code;
            break;
        }
    }
}

// A model that is not one of the three Apple kinds counts as Android too. isSamsung, isChina,
// hasMoreApps and the channel code keep their defaults here.
void classifyByModel(RuntimeEnvironment& re, std::string_view platformName) {
    re.isAndroid = contains(platformName, "Android") || !containsAny(re.model, {"iPhone", "iPad", "iPod touch"});
    re.isAmazon = contains(re.model, "Kindle") || re.model.starts_with("KF");
    re.isNook = contains(re.model, "Nook") || re.model.starts_with("BN");
    re.isGoogle = re.isAndroid && !re.isAmazon && !re.isNook;
}

} // namespace

RuntimeEnvironment::RuntimeEnvironment(const Settings& settings)
    : targetAppStore(settings.device.targetAppStore), deviceId(settings.device.deviceId), model(settings.device.model) {
    const DeviceInfo& device = settings.device;
    isSimulator = contains(device.environment, "simulator") || containsAny(model, {"simulator", "Simulator"});
    if (isSimulator || targetAppStore.empty()) {
        classifyByModel(*this, device.platformName);
    } else {
        classifyByStore(*this);
    }
    // Reads the channel code before a Google build replaces it with "01".
    androidBatchKey = channelCode == "11" ? settings.services.android360PushKey() : settings.services.androidPushKey();
    if (isGoogle) {
        channelCode = "01";
    }
    isIOS = !isAndroid;
    isIPad = contains(model, "iPad");
    // Both sizes must be known and the diagonal must exceed the limit: 3 by 5 inches gives about
    // 5.8 and is no tablet, 4 by 6 gives about 7.2 and is one.
    isAPad = isAndroid && device.widthInches && device.heightInches &&
             std::hypot(*device.widthInches, *device.heightInches) > tabletInches;
    isAdmobAd = isIOS && settings.services.bannerNetwork.isUsedOnIos;
    validIAP = isIOS || isGoogle;
    validGC = validIAP;
    validAD = !isAmazon && !isNook;
}

} // namespace torvane
