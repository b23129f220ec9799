#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/QuellonData.h"
#include "engine/Owner.h"
#include "protocol/Record.h"

namespace torvane {

class AmazonCall;
class Engine;
struct RuntimeEnvironment;

/// The platform's library for leaderboards and achievements.
class GameNetwork {
public:
    using Listener = std::function<void(bool isSuccess)>;

    struct Request {
        /// "login", "setHighScore" or "unlockAchievement".
        std::string kind;
        std::string id;
        /// The score, or the percentage of an achievement.
        std::optional<int> value;
        bool showsBanner = false;
    };

    virtual ~GameNetwork() = default;

    /// "gamecenter" or "google".
    virtual void init(std::string_view provider, Listener listener) = 0;
    virtual void request(const Request& request, Listener listener) = 0;
    virtual void show(std::string_view view) = 0;
};

/// Leaderboards and achievements on Apple's, Google's or Amazon's game service. The game does not start it.
class GameCenter final : public Owner {
public:
    /// What each service knows a leaderboard or an achievement by; empty where it has none.
    struct Ids {
        std::string ios;
        std::string google;
        std::string amazon;
    };

    GameCenter(Engine& engine, const RuntimeEnvironment& re, GameNetwork& network, AmazonCall& amazonCall);

    void init(bool isEnabledOnIos, bool isEnabledOnGoogle);
    bool isLoggedToGC() const { return isLoggedIn_; }

    /// "setHighScore" or "unlockAchievement". Dropped while the player is logged out.
    void request(std::string_view kind, const Ids& ids, std::optional<int> value, GameNetwork::Listener listener = {});

    /// "leaderboards", "achievements" or "friendRequest". A player who is logged out is logged in instead.
    void show(std::string_view kind);

private:
    struct Consent : protocol::Record {
        bool isInited = false;
        bool hasAgreed = false;

        void fields(protocol::Fields& field);
    };

    void load();
    void save();
    void logIn();
    void askForGoogle();
    void connect(std::string_view provider, std::string_view serviceName);
    void reportFailure(std::string_view serviceName) const;

    Engine& engine_;
    const RuntimeEnvironment& re_;
    GameNetwork& network_;
    AmazonCall& amazonCall_;
    /// Dropped when it is found damaged, so that nothing is saved over it.
    std::optional<QuellonData> file_;
    Consent consent_;
    bool usesGameCenter_ = false;
    bool usesGoogle_ = false;
    bool isLoggedIn_ = false;
};

} // namespace torvane
