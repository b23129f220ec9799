#pragma once

#include <map>

#include "protocol/Draw.h"
#include "protocol/Expedition.h"
#include "protocol/Progress.h"
#include "protocol/Pvp.h"
#include "protocol/Shop.h"
#include "protocol/Team.h"

namespace torvane {

/// The mirror of what the game server holds for the player. Replies replace its records whole, so keep keys into it,
/// never references. An empty optional has not been fetched yet.
struct ServerData : protocol::Progress {
    /// The full load has filled the progress.
    bool isLoaded = false;
    /// Counts the logouts.
    int session = 0;

    /// Action points regained here and not reported yet.
    int recoverActions = 0;
    std::map<protocol::TeamType, protocol::Team> teams;
    protocol::TipsData tipsdata;
    std::optional<protocol::SignMonth> signMonth;
    std::optional<protocol::DrawState> awardshop;
    std::optional<protocol::ShopStock> treasureShop;
    std::optional<protocol::ShopStock> pvpShop;
    std::optional<protocol::Ranking> ranking;
    std::optional<protocol::FightLog> pvpRecord;
    std::optional<protocol::ExpeditionMap> expeditionmap;

    /// From the login, for the start screen.
    std::vector<protocol::Announcement> announcement;
    /// The marquee's two queues.
    std::vector<protocol::Announcement> systemAnnouncement;
    std::vector<protocol::Announcement> userAnnouncement;

    /// The session of a channel's login, which its payment sends.
    std::string channelAccessCode;
    /// The purchase order prepared last.
    std::optional<protocol::Id> orderId;

    /// Null until the team has been fetched.
    protocol::Team* team(protocol::TeamType type);

    /// Each replaces the records that it carries.
    void store(const protocol::General& record);
    void store(const protocol::ProgressUpdate& update);
    void store(const protocol::EquipmentList& list);
    void store(protocol::HeroProgress record);
    void store(protocol::TeamType type, protocol::Team record);

    /// Puts news about the player at the head of the marquee's queue, in place of the entry there.
    void announceFirst(protocol::Announcement news);

    /// Forgets everything, as at logout. Replies that are still under way are dropped.
    void clear();
};

} // namespace torvane
