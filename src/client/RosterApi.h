#pragma once

#include "client/ApiModule.h"

namespace torvane {

class ServerTeamApiUtil : public ApiModule {
public:
    explicit ServerTeamApiUtil(ServerLink& link) : ApiModule(link, "team") {}

    Request<protocol::Team> getTeamByType(protocol::TeamType type) const;

    /// Another player's team, which stays out of the mirror.
    Request<protocol::Opponent> getRankTeamByType(protocol::TeamType type, protocol::Id otherPlayer) const;

    /// Sends the mirror's team as it stands; with `soldiers`, those and the general record go along.
    Request<protocol::Team> updateTeamByType(protocol::TeamType type,
                                             std::optional<protocol::SoldierTable> soldiers = {}) const;

    /// Sends a team that the mirror takes on only with the reply.
    Request<protocol::Team> updateTeamWithSoldier(protocol::Team team, protocol::TeamType type,
                                                  std::optional<protocol::SoldierTable> soldiers = {}) const;

private:
    Request<protocol::Team> storingTeam(protocol::TeamType type, Exchange exchange) const;
};

class ServerHeroApiUtil : public ApiModule {
public:
    explicit ServerHeroApiUtil(ServerLink& link) : ApiModule(link, "hero") {}

    Request<protocol::HeroList> getHeroInfo() const;

    /// The reply replaces that hero and, when it carries one, the general record.
    Request<protocol::HeroProgress> updateHeroInfo(const protocol::HeroProgress& hero) const;

    /// Sends all heroes of the mirror.
    Request<protocol::Nothing> updateHeroInfos() const;
};

class ServerSoldierApiUtil : public ApiModule {
public:
    explicit ServerSoldierApiUtil(ServerLink& link) : ApiModule(link, "soldier") {}

    Request<protocol::SoldierTable> getSoldierList() const;

    /// `team` is the campaign team, when the level of one of its soldiers has changed.
    Request<protocol::SoldierTable> updateSoldierInfo(const protocol::SoldierTable& soldiers,
                                                      std::optional<protocol::Team> team = {}) const;
};

class ServerEquipmentApiUtil : public ApiModule {
public:
    explicit ServerEquipmentApiUtil(ServerLink& link) : ApiModule(link, "equipment") {}

    Request<protocol::EquipmentList> getHeroDetailInfo() const;
    Request<protocol::Nothing> updateHeroEquipmentList(const protocol::EquipmentList& slots) const;
};

} // namespace torvane
