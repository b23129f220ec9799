#pragma once

#include "client/ApiModule.h"
#include "protocol/GameResult.h"

namespace torvane {

/// The areas "pvp", "ranking" and "video": opponents, results, rankings and the fight log.
class ServerPVPApiUtil : public ApiModule {
public:
    /// The `lastRankShown` that asks for a ranking's first page.
    static constexpr int firstPage = -1;

    explicit ServerPVPApiUtil(ServerLink& link) : ApiModule(link, "pvp") {}

    /// `previousRank` is the `preRank` of the first opponent of the last answer.
    Request<protocol::OpponentList> getPVPAttackPlayers(int rank, std::optional<int> previousRank) const;
    Request<protocol::OpponentList> getMineralAttackPlayers(const std::vector<protocol::Id>& previousIds) const;
    Request<protocol::Opponent> getExpeditionAttackPlayers(int section) const;

    /// Fills in the player's ids, also those of the battle's own result.
    Request<protocol::GameResultReply> uploadPvpResult(protocol::PvpResult result) const;

    Request<protocol::RankingList> getPVPRankingList(protocol::RankingType type, int lastRankShown) const;
    Request<protocol::Ranking> getUserPVPRanking() const;
    Request<protocol::FightLog> getPvpRecord() const;

private:
    Exchange getFrom(std::string_view area, UrlPath path, UrlQuery query) const;
};

class ServerExpeditionMapApiUtil : public ApiModule {
public:
    explicit ServerExpeditionMapApiUtil(ServerLink& link) : ApiModule(link, "expeditionmap") {}

    Request<protocol::ExpeditionMap> getAllMaps() const;

    /// Opens the reward of a section whose guard has this level; saveopenBox() then credits what it held.
    Request<protocol::ExpeditionReward> openBox(int section, bool isCoin, int level) const;
    Request<protocol::ProgressUpdate> saveopenBox(const protocol::ExpeditionReward& chest) const;
};

} // namespace torvane
