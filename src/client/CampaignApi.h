#pragma once

#include "client/ApiModule.h"
#include "protocol/GameResult.h"

namespace torvane {

/// Takes the answer to a battle's upload into the mirror.
void storeGameResult(ServerData& data, const protocol::GameResultReply& reply);

/// What the campaign and the elite mode have in common.
class ChapterApi : public ApiModule {
public:
    using ApiModule::ApiModule;

    /// Fills in the player's ids.
    Request<protocol::GameResultReply> uploadGameResult(protocol::GameResult result) const;

    /// Opens the purse (`isCoin`) or the chest of a level; saveopenBox() then credits what it held.
    Request<protocol::ChestReward> openBox(int chapter, int section, bool isCoin) const;
    Request<protocol::ProgressUpdate> saveopenBox(const protocol::ChestReward& chest) const;
};

class ServerMapApiUtil : public ChapterApi {
public:
    explicit ServerMapApiUtil(ServerLink& link) : ChapterApi(link, "map") {}

    Request<protocol::ChapterList> getAllMaps() const;
};

class ServerEliteMapApiUtil : public ChapterApi {
public:
    explicit ServerEliteMapApiUtil(ServerLink& link) : ChapterApi(link, "elitemap") {}

    /// Buys back the tries of a level.
    Request<protocol::ChapterList> purchaseSectionCount(int chapter, int section) const;
};

class ServerJuQingApiUtil : public ApiModule {
public:
    explicit ServerJuQingApiUtil(ServerLink& link) : ApiModule(link, "juqing") {}

    /// Reports a battle of the story event.
    Request<protocol::ProgressUpdate> updatejuqing() const;
};

class ServerGuideApiUtil : public ApiModule {
public:
    explicit ServerGuideApiUtil(ServerLink& link) : ApiModule(link, "guide") {}

    Request<protocol::General> finishHelp() const;
};

} // namespace torvane
