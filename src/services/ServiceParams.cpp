/*
 * Ties each service setting to its member by the name it has in the settings. The outer fields
 * method hands over whole groups, and each group's own method names the values inside it. A member
 * can be renamed freely, but a changed string no longer matches existing settings.
 */
#include "services/ServiceParams.h"

namespace torvane {

using protocol::Fields;

void ServiceParams::Push::fields(Fields& field) {
    field("API_KEY_IOS", iosKey);
    field("API_KEY_ANDROID", androidKey);
    field("API_KEY_ANDROID_360", android360Key);
    field("API_KEY_ANDROID_DEV", androidDevelopmentKey);
    field("API_KEY_ANDROID_360_DEV", android360DevelopmentKey);
}

void ServiceParams::Mediation::fields(Fields& field) {
    field("API_KEY_IOS", iosKey);
    field("INTERSTITIAL_COUNT", interstitialCount);
}

// AdApp has no fields method of its own, so its parts are listed flat, with the platform as a
// suffix.
void ServiceParams::Interstitials::fields(Fields& field) {
    field("AppId_GOOGLE", google.id);
    field("AppSignature_GOOGLE", google.signature);
    field("AppId_IOS", ios.id);
    field("AppSignature_IOS", ios.signature);
    field("AppId_AMAZON", amazon.id);
    field("AppSignature_AMAZON", amazon.signature);
    field("AppBundle_AMAZON", amazon.bundle);
}

// Shared by the Amazon and AppWall groups, whose names tell their equal "API_KEY" entries apart.
void ServiceParams::SingleKey::fields(Fields& field) {
    field("API_KEY", key);
}

void ServiceParams::BannerNetwork::fields(Fields& field) {
    field("IOS", isUsedOnIos);
    field("AppId_IOS", iosAppId);
}

void ServiceParams::Flurry::fields(Fields& field) {
    field("AppId_ANDROID", androidAppId);
    field("AppId_IOS", iosAppId);
}

void ServiceParams::fields(Fields& field) {
    field("release", release);
    field("Push", push);
    field("Mediation", mediation);
    field("Interstitials", interstitials);
    field("Amazon", amazon);
    field("AppWall", appWall);
    field("BannerNetwork", bannerNetwork);
    field("Flurry", flurry);
    // The two Huawei keys stand at the top level, outside any group.
    field("HUAWEI_PAY_RSA_PRIVATE", huaweiPayKey);
    field("HUAWEI_BUO_SECRET", huaweiBuoSecret);
    field("verifyPurchases", verifiesPurchases);
}

} // namespace torvane
