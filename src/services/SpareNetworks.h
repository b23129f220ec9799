#pragma once

#include "engine/Scheduler.h"
#include "services/Advertising.h"

namespace torvane {

class Engine;

/// The plug-in of an advertising network that no build starts so far: named operations with named values.
class NetworkPlugin {
public:
    virtual void call(std::string_view operation, const EventParams& values, EventListener listener) = 0;

protected:
    ~NetworkPlugin() = default;
};

/// A library that mediates between banner networks.
class BannerMediation final : public Banner {
public:
    struct Options {
        int adDelaySeconds = 60;
        Vec2 position;
        double scale = 1;
        /// Banners slide in.
        bool isAnimated = false;
    };

    BannerMediation(const AdContext& context, NetworkPlugin& plugin) : context_(context), plugin_(plugin) {}

    void init(const Options& options);
    void initFromServer(const std::string& server, const std::string& configurationName);
    bool isInited() const override { return isInited_; }
    void show() override;
    void hide() override;
    void setPosition(Vec2 position);
    void activate(bool isActive);

private:
    const AdContext& context_;
    NetworkPlugin& plugin_;
    bool isInited_ = false;
    bool isActive_ = true;
};

/// A network with a wall of applications, an interstitial and a banner.
class AppWall final : public Banner {
public:
    enum class Row { Top = 1, Centre, Bottom };
    enum class Column { Left = 1, Centre, Right };

    AppWall(const AdContext& context, NetworkPlugin& plugin) : context_(context), plugin_(plugin) {}

    EventListener onWall;
    EventListener onInterstitial;
    EventListener onBanner;
    Row row = Row::Bottom;
    Column column = Column::Centre;

    void init(const ServiceParams& params);
    bool isInited() const override { return isInited_; }
    void showWall();
    void showInterstitial();
    void show() override;
    void hide() override;

private:
    const AdContext& context_;
    NetworkPlugin& plugin_;
    bool isInited_ = false;
};

/// An offer wall that pays in a currency of the game. What was earned has to be asked for, which it does at growing
/// intervals from its start and from every resume.
class CurrencyOfferWall final : public Owner {
public:
    struct Options {
        std::string appId;
        std::string userId;
        std::string securityToken;
        std::string currencyName;
        std::function<void(int amount)> onCurrency;
    };

    CurrencyOfferWall(Engine& engine, NetworkPlugin& plugin, Options options);

    void showOfferWall();
    void showVideoOffers();

private:
    void scheduleRequests();
    void takeCoins(const std::string& event);

    Scheduler& timers_;
    NetworkPlugin& plugin_;
    Options options_;
    std::string lastTransaction_;
    std::optional<Lifetime> requests_;
};

} // namespace torvane
