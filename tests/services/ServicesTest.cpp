/*
 * Checks which outside service each kind of build calls, and in what order. Most tests build
 * Settings for a store, run a few actions through callsOf and compare the recorded calls as one
 * line of text; an empty line means that nothing was called. The tests of rotating banners and of
 * the currency wall use FakeNetwork instead, which keeps its own record and answers by itself.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/Engine.h"
#include "services/BannersQueue.h"
#include "services/Services.h"
#include "services/SpareNetworks.h"

namespace torvane {

namespace {

// "simulator" is not a store but an environment, so it goes into a different field and leaves the
// store unset.
Settings buildFor(const std::string& store) {
    Settings settings;
    if (store == "simulator") {
        settings.device.environment = store;
    } else {
        settings.device.targetAppStore = store;
    }
    // Analytics calls need this id: the last check of the analytics test leaves it out and expects
    // silence.
    settings.services.flurry.androidAppId = "KEY";
    return settings;
}

/// What reaches the stand-ins while `act` runs.
std::string callsOf(const Settings& settings, const std::function<void(Services&)>& act) {
    Engine engine;
    Services services(engine, settings);
    // Forgets the calls made while the services were starting, so that the result holds what act
    // causes.
    services.calls.clear();
    act(services);
    // Gives answers that wait for the engine a chance to arrive before the record is read.
    engine.stepFor(100);
    return fmt::format("{}", fmt::join(services.calls.entries(), " "));
}

TEST(RuntimeFlags, FollowTheStoreOrElseTheModel) {
    // The text expected is the channel code followed by the flags that are set. Some rows show
    // which setting wins: the model "iPhone Simulator" overrides the store china360, and an empty
    // store counts as google. A screen of 3.5 by 5.5 inches makes a tablet, one of 2.5 by 4.5 does
    // not.
    const std::pair<DeviceInfo, std::string> cases[] = {
        {{}, "01 android google"},
        {{.targetAppStore = "apple"}, "00 ios"},
        {{.targetAppStore = "amazon"}, "00 android amazon"},
        {{.targetAppStore = "chinaXiaomi"}, "30 android china channel"},
        {{.targetAppStore = "china360"}, "11 android china channel noMoreApps"},
        {{.targetAppStore = "chinaEmpty"}, "00 android china"},
        {{.model = "iPhone Simulator", .targetAppStore = "china360"}, "00 simulator ios"},
        {{.environment = "simulator", .model = "KFTT"}, "00 simulator android amazon"},
        {{.targetAppStore = "", .widthInches = 3.5, .heightInches = 5.5}, "01 android google tablet"},
        {{.widthInches = 2.5, .heightInches = 4.5}, "01 android google"},
    };
    for (const auto& [device, expected] : cases) {
        const RuntimeEnvironment re({.device = device});
        // Joining the flags into one string also catches a flag that is set when it should not be.
        // hasMoreApps is listed by its absence, so the usual case adds no word.
        std::string flags = re.channelCode;
        for (const auto& [isSet, name] : std::vector<std::pair<bool, std::string>>{{re.isSimulator, "simulator"},
                                                                                   {re.isIOS, "ios"},
                                                                                   {re.isAndroid, "android"},
                                                                                   {re.isGoogle, "google"},
                                                                                   {re.isAmazon, "amazon"},
                                                                                   {re.isChina, "china"},
                                                                                   {re.isChannelBuild(), "channel"},
                                                                                   {!re.hasMoreApps, "noMoreApps"},
                                                                                   {re.isAPad, "tablet"}}) {
            flags += isSet ? " " + name : "";
        }
        EXPECT_EQ(flags, expected);
    }
}

TEST(SettingsFile, OverridesDefaultsAndIsNeverQuoted) {
    const TemporaryDirectory directory;
    const auto file = directory.path() / "settings.json";
    writeFile(file, R"({"device": {"targetAppStore": "china360"}, "services": {"release": false,
        "Push": {"API_KEY_ANDROID_360": "A", "API_KEY_ANDROID_360_DEV": "DEVA"}}})");
    Settings settings = Settings::load(directory.path());
    // The file does not mention the port, so the default must survive loading.
    EXPECT_EQ(settings.port, 9080);
    // With release off, the key ending in _DEV is chosen; switching release on below picks the
    // plain one from the same settings.
    EXPECT_EQ(RuntimeEnvironment(settings).androidBatchKey, "DEVA");
    settings.services.release = true;
    EXPECT_EQ(RuntimeEnvironment(settings).androidBatchKey, "A");

    // The JSON breaks off in the middle of the value, so parsing fails right there. The error
    // message must not repeat the text it stopped at.
    writeFile(file, R"({"services": {"HUAWEI_BUO_SECRET": "hush)");
    EXPECT_THAT([&] { Settings::load(directory.path()); },
                testing::ThrowsMessage<FileError>(testing::Not(testing::HasSubstr("hush"))));
}

TEST(AnalyticsFacade, ReportsAsTheBuildDoes) {
    const auto report = [](Services& services) {
        services.flurry.addWithParams("Bare", {});
        services.flurry.addWithName("UnlockHero", 2);
        services.flurry.setUserLevel(7, 3);
        services.flurry.trackMissionFail("_Normal_1_5");
    };
    // The google build logs the two events, with the number 2 turned into text, and drops the
    // level and the mission. The chinaUcjy build drops the event without parameters and sends the
    // other three.
    EXPECT_EQ(callsOf(buildFor("google"), report), R"(logEvent(Bare) logEvent(UnlockHero, {"name":"2"}))");
    EXPECT_EQ(callsOf(buildFor("chinaUcjy"), report),
              R"(trackData(UnlockHero, {"name":"2"}) trackUserInfo({"id":7,"level":3}) trackMission(_Normal_1_5, 2))");
    EXPECT_EQ(callsOf(buildFor("simulator"), report), "");
    EXPECT_EQ(callsOf(buildFor("apple"), report), "");
    EXPECT_EQ(callsOf({.device = {.targetAppStore = "chinaUcjy"}}, report), "");
}

TEST(ServiceWrapper, PicksBridgeOrPlugin) {
    const auto use = [](Services& services) {
        // Answers the bridge's redeem call with a "hero" gift, which marks the path taken: on the
        // apple build the plugin answers instead, and the gift arrives with an empty stoneType.
        services.standIns.hooks.redeemCode = [](GiftListener listener, const std::string&) {
            listener({.stoneType = "hero"});
        };
        services.servicePlugins.offerWall.setUserLevel(3);
        services.servicePlugins.push.redeemCode(
            [&](const Gift& gift) { services.calls.record("gift", {gift.stoneType}); }, "X");
        services.servicePlugins.offerWall.showVideo([&](int, const std::string&) { services.calls.record("paid"); });
    };
    EXPECT_EQ(callsOf(buildFor("google"), use),
              "setOfferUserInfo(Level, 3) redeemPushCode(X) gift(hero) showOfferVideo() paid()");
    EXPECT_EQ(callsOf(buildFor("amazon"), use), "redeemPushCode(X) gift(hero) showOfferVideo() paid()");
    EXPECT_EQ(callsOf(buildFor("apple"), use), "push.redeem(X) gift()");
    EXPECT_EQ(callsOf(buildFor("simulator"), use), "");
}

TEST(Ads, EachPlacementHasItsNetworkAndOnlyPagesShowWhileAdsAreOff) {
    const std::string interstitial = "interstitials.show(interstitial)";
    const std::string moreApps = "interstitials.show(moreApps)";
    struct Case {
        std::string placement;
        std::map<std::string, std::string> byStore;
        // False for placements that the player opens on purpose, which must work while ads are
        // switched off.
        bool needsAds = true;
    };
    const Case cases[] = {
        {"game_exit", {{"amazon", interstitial}, {"google", interstitial}}},
        {"pause_screen", {{"china360", "ads(smartwall)"}, {"amazon", interstitial}, {"google", interstitial}}},
        {"game_over", {{"amazon", interstitial}, {"google", "ads(smartwall)"}}},
        {"game_result", {{"china360", "ads(smartwall)"}, {"amazon", interstitial}, {"google", "ads(smartwall)"}}},
        {"click_more_games", {{"china360", "ads(moreapps)"}, {"amazon", moreApps}, {"google", moreApps}}, false},
        {"video_reward", {{"china360", "ads(video)"}, {"google", "ads(video)"}}, false},
        {"click_settings", {}},
    };
    // A copy, because looking up a store that is not listed inserts an empty string, and that is
    // just what is expected when nothing should show.
    for (Case each : cases) {
        for (const std::string store : {"china360", "amazon", "google", "simulator"}) {
            const auto show = [&](Services& services) { services.iAds.interstitialAds.show(each.placement); };
            const auto showWithAds = [&](Services& services) {
                services.iAds.activate(true);
                show(services);
            };
            // Each callsOf makes new services, so ads activated in this check are off again in the
            // next.
            EXPECT_EQ(callsOf(buildFor(store), showWithAds), each.byStore[store]) << each.placement << " " << store;
            EXPECT_EQ(callsOf(buildFor(store), show), each.needsAds ? "" : each.byStore[store])
                << each.placement << " " << store;
        }
    }
}

TEST(Ads, BothAutomaticShowsShareOneCounter) {
    EXPECT_EQ(callsOf(buildFor("google"),
                      [](Services& services) {
                          services.iAds.activate(true);
                          // Two rounds make four calls in all. With one shared counter the third
                          // call shows an ad, once. With a counter each, both would stop at 2 and
                          // nothing would show.
                          for (int round = 0; round < 2; ++round) {
                              services.iAds.interstitialAds.showEvery(3);
                              services.iAds.interstitials.showEvery(3);
                          }
                      }),
              "ads(smartwall)");
}

TEST(Ads, ALibraryBannerMovesAndOneThatArrivesLateIsHidden) {
    Settings settings = buildFor("apple");
    settings.services.bannerNetwork.isUsedOnIos = true;
    EXPECT_EQ(callsOf(settings,
                      [](Services& services) {
                          services.iAds.activate(true);
                          // Two shows in a row lead to a single banners.show, and the record ends
                          // with hides, so no banner is left on the screen.
                          services.iAds.bannerAds.show();
                          services.iAds.bannerAds.show();
                          services.iAds.bannerAds.hide();
                      }),
              "banners.show(0, 576, live) banners.hide() banners.hide()");
}

// Notes each operation and then answers it at once, always with 5 coins under the same transaction
// id. Noting comes first, so a call made from within the listener is listed after the one that
// caused it.
class FakeNetwork final : public NetworkPlugin {
public:
    std::string calls;

    void call(std::string_view operation, const EventParams&, EventListener listener) override {
        calls += std::string(operation) + " ";
        callIfSet(listener, R"({"delta": 5, "transactionId": "a"})");
    }
};

TEST(Ads, BannersTakeTurns) {
    Engine engine;
    Services services(engine, {});
    const AdContext context{services.re, services.plugins, services.amazonCall, services.servicePlugins.mediationAds};
    FakeNetwork network;
    BannerMediation mediation(context, network);
    AppWall wall(context, network);
    mediation.init({});
    wall.init(services.params);
    // Two of the three share the fake network, so its record shows their order relative to each
    // other. The one in the middle belongs to services and leaves no trace there.
    BannersQueue queue(engine.plainTimers(), {&mediation, &services.iAds.bannerAds, &wall}, 2);
    queue.slideshow(true);
    engine.stepFor(2100);
    queue.slideshow(false);
    // A long wait after the slideshow ends: no further show may appear in the record.
    engine.stepFor(5000);
    EXPECT_EQ(network.calls, "init init show hideBanner hide showBanner hide hideBanner ");
}

TEST(Ads, TheCurrencyWallPaysATransactionOnceAndStopsAskingOnSuspend) {
    Engine engine;
    FakeNetwork network;
    int paid = 0;
    const CurrencyOfferWall wall(engine, network, {.onCurrency = [&](int amount) { paid += amount; }});
    // Both requests for coins are made in this time. Their answers carry the same transaction, so
    // 5 is paid and not 10.
    engine.stepFor(3000);
    engine.onSystem.emit(SystemEvent::Suspend);
    // Far longer than the wait before, yet no third request may follow the suspend.
    engine.stepFor(70'000);
    EXPECT_EQ(network.calls, "start requestNewCoins requestNewCoins ");
    EXPECT_EQ(paid, 5);
}

TEST(Channel, OnlyAChannelBuildGoesThroughTheBridge) {
    const auto use = [](Services& services) {
        services.channelLogin.login([&](const ChannelLoginResult& result) { services.calls.record(result.status); });
        services.channelLogin.logout([&] { services.calls.record("out"); });
    };
    // Without a channel the login reports nothing, but logout still calls back, so whoever waits
    // for it can go on.
    EXPECT_EQ(callsOf(buildFor("chinaEmpty"), use), "out()");
    // Both bridge calls are recorded before either answer, so the answers come later and not from
    // within login or logout.
    EXPECT_EQ(callsOf(buildFor("chinaBaidu"), use), "channelLogin() channelLogout() success() out()");
}

} // namespace

} // namespace torvane
