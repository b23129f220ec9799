/*
 * Builds the requests for levels, chests, the story event and the guide, and ties each to the way
 * its reply enters the mirror. A chest takes two requests: the reward that openBox() brings is
 * what the caller hands to saveopenBox().
 */
#include "client/CampaignApi.h"

namespace torvane {

using namespace protocol;

// The map list is assigned after the general store, so when the reply has one it decides what
// `map` holds; without one, `map` stays as store() left it.
void storeGameResult(ServerData& data, const GameResultReply& reply) {
    data.store(reply);
    if (reply.mapList) {
        data.map = *reply.mapList;
    }
}

Request<GameResultReply> ChapterApi::uploadGameResult(GameResult result) const {
    return storing<GameResultReply>(post({"gameover"}, {}, toText(withIds(std::move(result)))), storeGameResult);
}

Request<ChestReward> ChapterApi::openBox(int chapter, int section, bool isCoin) const {
    return storing<ChestReward>(
        get({"open"}, {{"groupid", groupId()}, {"iscoin", isCoin}, {"chapter", chapter}, {"section", section}}),
        [](ServerData& data, const ChestReward& chest) {
            // Passes on only the two maps, since the contents of the chest are credited by
            // saveopenBox().
            data.store(ProgressUpdate{.map = chest.map, .eliteMap = chest.eliteMap});
        });
}

Request<ProgressUpdate> ChapterApi::saveopenBox(const ChestReward& chest) const {
    return storing<ProgressUpdate>(post({"saveopen"}, {{"groupid", groupId()}}, toText(chest)));
}

Request<ChapterList> ServerMapApiUtil::getAllMaps() const {
    return replacing<ChapterList>(&ServerData::map, get({}, {{"groupid", groupId()}}));
}

Request<ChapterList> ServerEliteMapApiUtil::purchaseSectionCount(int chapter, int section) const {
    return replacing<ChapterList>(
        &ServerData::eliteMap,
        post({"purchase"}, {{"groupid", groupId()}, {"chapter", chapter}, {"section", section}}));
}

Request<ProgressUpdate> ServerJuQingApiUtil::updatejuqing() const {
    return storing<ProgressUpdate>(post({"gameover"}, {{"groupid", groupId()}}));
}

Request<General> ServerGuideApiUtil::finishHelp() const {
    return storing<General>(post({}, {{"groupid", groupId()}}));
}

} // namespace torvane
