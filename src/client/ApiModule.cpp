/*
 * Builds the GET and POST exchanges for one area of the game server, and reads the player's ids
 * from the save anew at each call.
 */
#include "client/ApiModule.h"

#include "client/LocalSave.h"

namespace torvane {

Exchange ApiModule::get(UrlPath path, UrlQuery query) const {
    return {restRequest("GET", link_.gameUrl(area_, path, query))};
}

Exchange ApiModule::post(UrlPath path, UrlQuery query, std::string body) const {
    return {restRequest("POST", link_.gameUrl(area_, path, query), std::move(body))};
}

protocol::Id ApiModule::playerId() const {
    return link_.game.account.userId;
}

protocol::Id ApiModule::groupId() const {
    return link_.game.account.groupId;
}

} // namespace torvane
