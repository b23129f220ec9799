#pragma once

#include "engine/Owner.h"
#include "services/RuntimeEnvironment.h"
#include "services/ServicePlugins.h"

namespace torvane {

/// What the parts of the advertising facade share.
struct AdContext {
    const RuntimeEnvironment& re;
    Plugins& plugins;
    AmazonCall& amazonCall;
    MediationAds& mediation;
    Vec2 contentSize;

    /// Gates every interstitial and banner.
    bool isActive = true;
    std::optional<bool> isTest;
    int autoCount = 0;

    bool showsAds() const { return isActive && !re.isSimulator; }

    /// Counts a call of either showEvery(), and is true at each `n`th.
    bool countTo(int n);
};

/// The interstitial network, which also has the more-games page.
class Interstitials {
public:
    explicit Interstitials(AdContext& context) : context_(context) {}

    void init(const ServiceParams::Interstitials& apps);
    void cacheAds();

    /// False when ads are off.
    bool show();
    void showEvery(int n);

    /// Opens whether or not ads are on.
    void moregames();
    void activate(bool isActive) { isActive_ = isActive; }

private:
    AdContext& context_;
    bool isActive_ = true;
};

/// Decides for each named placement which network serves it.
class InterstitialAds {
public:
    InterstitialAds(AdContext& context, Interstitials& interstitials)
        : context_(context), interstitials_(interstitials) {}

    /// An unknown placement does nothing.
    void show(std::string_view placement);

    /// Shows the smart wall at each `n`th call.
    void showEvery(int n);

private:
    void showSmartWall();

    AdContext& context_;
    Interstitials& interstitials_;
};

/// A banner that can take turns with others.
class Banner {
public:
    virtual bool isInited() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

protected:
    ~Banner() = default;
};

/// Banners from the platform's library, from Amazon or from the mediation network, as the build has it.
class BannerAds final : public Banner {
public:
    enum class Position { Top, Bottom };

    /// Apple's, two named by the size of their banners, and the one of the settings.
    enum class Network { Apple, Size320x48, Size320x50, Configured };

    struct Options {
        Network network = Network::Configured;
        std::string appId;
        Position position = Position::Bottom;
        /// For the mediation network.
        int interstitialCount = 0;
        bool isTest = false;
    };

    explicit BannerAds(AdContext& context) : context_(context) {}

    void init(Options options);
    bool isInited() const override { return isInited_; }
    void show() override { show(options_.position); }
    void show(Position position);
    void hide() override;
    void activate(bool isActive);

    /// The room that a banner takes, in content units.
    Vec2 getSize() const;

private:
    bool usesMediation() const { return !context_.re.isAdmobAd && !context_.re.isAmazon; }
    void showFromLibrary(Position position);
    Vec2 bannerPixels() const;

    AdContext& context_;
    Options options_;
    bool isInited_ = false;
    bool isActive_ = true;
    std::optional<Position> shownAt_;
    Lifetime lifetime_;
};

/// The advertising facade. It starts the networks of the build and switches ads off, which leaves only the more-games
/// page. In the simulator it does nothing.
class Advertising {
    AdContext context_;

public:
    Advertising(AdContext context, const ServiceParams& params);
    Advertising(const Advertising&) = delete;

    Interstitials interstitials{context_};
    InterstitialAds interstitialAds{context_, interstitials};
    BannerAds bannerAds{context_};

    void activate(bool isActive) { context_.isActive = isActive; }
    void setTest(std::optional<bool> isTest) { context_.isTest = isTest; }

private:
    void initNetworks(const ServiceParams& params);
};

} // namespace torvane
