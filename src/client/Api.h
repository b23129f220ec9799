#pragma once

#include "client/CampaignApi.h"
#include "client/PvpApi.h"
#include "client/RewardApi.h"
#include "client/RosterApi.h"
#include "client/ServerAccountApiUtil.h"
#include "client/ServerUserApiUtil.h"

namespace torvane {

/// Every request of the game, by the area of the server that answers it. See Request for how to send one.
struct Api {
    /// It keeps references to all but the address.
    Api(Http& http, RequestUi& ui, LocalSave& game, ServerData& serverData, const ServerAddress& address,
        const std::string& channelCode)
        : link(http, ui, game, serverData, address, channelCode) {}

    ServerLink link;
    const ServerAccountApiUtil account{link};
    const ServerUserApiUtil users{link};
    const ServerTeamApiUtil team{link};
    const ServerHeroApiUtil hero{link};
    const ServerSoldierApiUtil soldier{link};
    const ServerEquipmentApiUtil equipment{link};
    const ServerMapApiUtil map{link};
    const ServerEliteMapApiUtil eliteMap{link};
    const ServerJuQingApiUtil juqing{link};
    const ServerGuideApiUtil guide{link};
    const ServerPVPApiUtil pvp{link};
    const ServerExpeditionMapApiUtil expeditionMap{link};
    const ServerTaskApiUtil task{link};
    const ServerMessageApiUtil message{link};
    const ServerEventApiUtil event{link};
    const ServerAwardShopApiUtil awardShop{link};
    const ServerTreasureShopApiUtil treasureShop{link, "treasureshop", &ServerData::treasureShop};
    const ServerTreasureShopApiUtil pvpShop{link, "pvptreasureshop", &ServerData::pvpShop};
    const ServerPurchaseApiUtil purchase{link};

    const ChapterApi& chapters(bool isElite) const { return isElite ? static_cast<const ChapterApi&>(eliteMap) : map; }
};

} // namespace torvane
