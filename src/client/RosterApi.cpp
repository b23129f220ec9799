/*
 * Loads and saves the player's teams, heroes, soldiers and equipment. Updates are sent from
 * copies, so the mirror does not change while a request is being prepared. Where levels may have
 * changed, the general record travels in the same body as the units. Replies with one of the
 * player's own teams go through storingTeam(), which files them under the team type that was asked
 * for.
 */
#include "client/RosterApi.h"

namespace torvane {

using namespace protocol;

Request<Team> ServerTeamApiUtil::getTeamByType(TeamType type) const {
    return storingTeam(type, get({teamTypeName(type)}, {{"groupid", groupId()}}));
}

Request<Opponent> ServerTeamApiUtil::getRankTeamByType(TeamType type, Id otherPlayer) const {
    Exchange exchange =
        get({"other"}, {{"groupid", groupId()}, {"rankuser", otherPlayer}, {"type", teamTypeName(type)}});
    // Only the popup is turned off. Request::silently() would also hide the loading indicator.
    exchange.check = ReplyCheck::Silent;
    return asking<Opponent>(std::move(exchange));
}

Request<Team> ServerTeamApiUtil::updateTeamByType(TeamType type, std::optional<SoldierTable> soldiers) const {
    // team() gives null when the mirror has no team of this type; an empty Team is then sent.
    // Otherwise a copy is taken, which leaves the mirror alone until the reply.
    const Team* stored = mirror().team(type);
    Team team = stored ? *stored : Team();
    if (soldiers) {
        team.accountGeneral = {.whole = mirror().general};
    }
    return updateTeamWithSoldier(std::move(team), type, std::move(soldiers));
}

Request<Team> ServerTeamApiUtil::updateTeamWithSoldier(Team team, TeamType type,
                                                       std::optional<SoldierTable> soldiers) const {
    // Without `soldiers`, whatever the caller has put into `team.allSoldiers` goes out unchanged.
    if (soldiers) {
        team.allSoldiers = std::move(soldiers);
    }
    return storingTeam(type, post({teamTypeName(type)}, {}, toText(team)));
}

Request<Team> ServerTeamApiUtil::storingTeam(TeamType type, Exchange exchange) const {
    // `type` is captured by value because the store runs when the reply arrives, long after this
    // method has returned.
    return storing<Team>(std::move(exchange), [type](ServerData& data, const Team& team) { data.store(type, team); });
}

Request<HeroList> ServerHeroApiUtil::getHeroInfo() const {
    return replacing<HeroList>(&ServerData::heroes, get({}, {{"groupid", groupId()}}));
}

Request<HeroProgress> ServerHeroApiUtil::updateHeroInfo(const HeroProgress& hero) const {
    return storing<HeroProgress>(post({hero.id}, {}, toText(hero)));
}

Request<Nothing> ServerHeroApiUtil::updateHeroInfos() const {
    // This must stay a copy: the loop puts the whole general record into each hero, which is meant
    // for the request body and not for the mirror. An empty roster is sent as an empty list.
    HeroList heroes = mirror().heroes;
    for (HeroProgress& hero : heroes) {
        hero.accountGeneral = {.whole = mirror().general};
    }
    return asking<Nothing>(post({}, {}, toText(heroes)));
}

Request<SoldierTable> ServerSoldierApiUtil::getSoldierList() const {
    return replacing<SoldierTable>(&ServerData::soldiers, get({}, {{"groupid", groupId()}}));
}

Request<SoldierTable> ServerSoldierApiUtil::updateSoldierInfo(const SoldierTable& soldiers,
                                                              std::optional<Team> team) const {
    // The general record always goes along, the team only if one was passed. The reply replaces
    // just the mirror's soldiers, so a team sent here is not stored by this request.
    const SoldierUpdate body{soldiers, AccountGeneral{.whole = mirror().general}, std::move(team)};
    return replacing<SoldierTable>(&ServerData::soldiers, post({}, {{"groupid", groupId()}}, toText(body)));
}

Request<EquipmentList> ServerEquipmentApiUtil::getHeroDetailInfo() const {
    return storing<EquipmentList>(get({}, {{"groupid", groupId()}}));
}

Request<Nothing> ServerEquipmentApiUtil::updateHeroEquipmentList(const EquipmentList& slots) const {
    return asking<Nothing>(post({"list", ""}, {{"groupid", groupId()}}, toText(slots)));
}

} // namespace torvane
