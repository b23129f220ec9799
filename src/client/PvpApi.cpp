/*
 * Builds the requests for PvP opponents, battle results, rankings, the fight log and the
 * expedition map. Each method only prepares a Request, and nothing goes out until the caller calls
 * send() on it. Rankings and the fight log live in other areas of the server than the opponents,
 * so their addresses are made by getFrom(). A player's own ranking, fight log and map have a place
 * in ServerData, while opponents and ranking lists go to the callback alone.
 */
#include "client/PvpApi.h"

#include <fmt/format.h>

#include "client/CampaignApi.h"

namespace torvane {

using namespace protocol;

namespace {

// The three opponent queries use the same area and an empty path, so this number in `type` is what
// tells them apart.
constexpr int arenaOpponents = 1;
constexpr int mineOpponents = 2;
constexpr int expeditionOpponent = 3;

} // namespace

Request<OpponentList> ServerPVPApiUtil::getPVPAttackPlayers(int rank, std::optional<int> previousRank) const {
    // No previous rank is sent as empty text and not as a number: 57 gives "57", 0 gives "0", and
    // nullopt gives "".
    const std::string previous = previousRank ? std::to_string(*previousRank) : "";
    return asking<OpponentList>(get(
        {},
        {{"groupid", groupId()}, {"rank", rank}, {"prerank", previous}, {"costs", false}, {"type", arenaOpponents}}));
}

Request<OpponentList> ServerPVPApiUtil::getMineralAttackPlayers(const std::vector<Id>& previousIds) const {
    // Ids 4 and 9 become "4,9"; an empty list becomes empty text.
    const std::string previous = fmt::format("{}", fmt::join(previousIds, ","));
    return asking<OpponentList>(get({}, {{"groupid", groupId()}, {"type", mineOpponents}, {"preids", previous}}));
}

Request<Opponent> ServerPVPApiUtil::getExpeditionAttackPlayers(int section) const {
    return asking<Opponent>(get({}, {{"groupid", groupId()}, {"type", expeditionOpponent}, {"section", section}}));
}

Request<GameResultReply> ServerPVPApiUtil::uploadPvpResult(PvpResult result) const {
    // The inner result needs its ids first, because the next line moves the whole of `result`
    // away. Both work on the method's own copy.
    result.uploadResult = withIds(std::move(result.uploadResult));
    return storing<GameResultReply>(post({"update"}, {}, toText(withIds(std::move(result)))), storeGameResult);
}

Request<RankingList> ServerPVPApiUtil::getPVPRankingList(RankingType type, int lastRankShown) const {
    // The ranking's type is a path segment, sent as the enum's number. With `firstPage`, `maxrank`
    // goes out as -1.
    return asking<RankingList>(
        getFrom("ranking", {static_cast<int>(type)}, {{"groupid", groupId()}, {"maxrank", lastRankShown}}));
}

Request<Ranking> ServerPVPApiUtil::getUserPVPRanking() const {
    return replacing<Ranking>(&ServerData::ranking, getFrom("ranking", {"user"}, {{"groupid", groupId()}}));
}

Request<FightLog> ServerPVPApiUtil::getPvpRecord() const {
    return replacing<FightLog>(&ServerData::pvpRecord, getFrom("video", {}, {{"groupid", groupId()}}));
}

Exchange ServerPVPApiUtil::getFrom(std::string_view area, UrlPath path, UrlQuery query) const {
    // Only the HTTP part is set, so the exchange keeps its defaults: failures show a popup and the
    // indicator is on.
    return {restRequest("GET", link().gameUrl(area, path, query))};
}

Request<ExpeditionMap> ServerExpeditionMapApiUtil::getAllMaps() const {
    return replacing<ExpeditionMap>(&ServerData::expeditionmap, get({}, {{"groupid", groupId()}}));
}

Request<ExpeditionReward> ServerExpeditionMapApiUtil::openBox(int section, bool isCoin, int level) const {
    return storing<ExpeditionReward>(
        get({"open"}, {{"groupid", groupId()}, {"iscoin", isCoin}, {"section", section}, {"level", level}}),
        [](ServerData& data, const ExpeditionReward& chest) {
            // A chest that comes without a map leaves the mirror's map as it was.
            if (chest.expedtionMap) {
                data.expeditionmap = chest.expedtionMap;
            }
        });
}

Request<ProgressUpdate> ServerExpeditionMapApiUtil::saveopenBox(const ExpeditionReward& chest) const {
    return storing<ProgressUpdate>(post({"saveopen"}, {{"groupid", groupId()}}, toText(chest)));
}

} // namespace torvane
