#pragma once

#include <functional>

#include "server/LocalServer.h"
#include "server/Player.h"

namespace torvane::server {

/// How far a sample account has come. All but the first have the tutorial and the feature guides behind them and
/// today's sign-ins done, so that nothing opens by itself on the menu.
enum class SampleStage {
    New,   ///< As the server makes it: before the prologue.
    Start, ///< Level 1, with 1-1 to play.
    Mid,   ///< Level 12, with 2-9 and elite 1-7 to play: every mode is open; has mail, gems, equipment and teams.
    Late,  ///< Level 45, with 4-18 to play and nearly everything unlocked.
};

/// Reads "new", "start", "mid" or "late".
std::optional<SampleStage> sampleStageNamed(std::string_view name);

/// A named account of the first group, and a token as if it had just logged in.
struct SampleAccount {
    protocol::Id id = 0;
    protocol::Id groupId = 0;
    std::string userName;
    /// As typed, and as the client stores and sends it.
    std::string password;
    std::string passwordDigest;
    std::string token;
};

/// Ready-made accounts, and a hand into the stored players, for tests and development tools. No request reaches it.
class SampleAccounts {
public:
    explicit SampleAccounts(LocalServer& server) : service_(*server.service_) {}

    /// The name, which must be free, is both the account's and the player's.
    SampleAccount create(SampleStage stage, const std::string& name = "Rowan");

    /// The stored player of an account, in the group that the account has chosen, as of the server's clock.
    Player player(protocol::Id id);

    /// Changes the stored player. A client that has loaded it sees the change with its next load.
    void edit(protocol::Id id, const std::function<void(Player&)>& change);

    /// Ends the account's login: its next request is answered with `Err_1`.
    void dropToken(protocol::Id id);

private:
    Service& service_;
};

/// Makes `level` the one to play in its mode, with three stars on all before it and the soldiers that those free
/// left as they are. An elite level needs its chapter, so the campaign is advanced that far too.
void reachLevel(Player& player, catalog::MapId level, bool isElite = false);

} // namespace torvane::server
