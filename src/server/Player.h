#pragma once

#include "catalog/MapId.h"
#include "catalog/Rewards.h"
#include "protocol/Draw.h"
#include "protocol/Expedition.h"
#include "protocol/Mail.h"
#include "protocol/Pvp.h"
#include "protocol/Shop.h"
#include "server/Goals.h"

namespace torvane::server {

/// A chest that has been opened, and whose content is credited when the player has seen it.
struct OpenedChest : protocol::Record {
    /// Which one, as "map 1-4".
    std::string name;
    catalog::Gift content;

    void fields(protocol::Fields& field);
};

/// A purchase that the store has not confirmed yet.
struct OpenOrder : protocol::Record {
    protocol::Id id = 0;
    /// Its place among the products, from 0.
    int product = 0;

    void fields(protocol::Fields& field);
};

/// What starts afresh each midnight.
struct Today : protocol::Record {
    /// By `Deed`.
    std::array<int, deedCount> deeds{};
    std::vector<std::string> claimedTasks;
    /// What each claimed task paid, which is what it shows after the player's level has risen. Saves of days before
    /// it was kept lack it.
    std::map<std::string, catalog::Gift> paidTasks;
    bool playedStory = false;
    /// Drawn up when it is first asked for.
    std::optional<protocol::ExpeditionMap> expedition;

    void fields(protocol::Fields& field);
};

/// All that the game server keeps of one account in one group.
struct Player : protocol::Record, protocol::Progress {
    /// The store channel of the last login, on which some rewards depend.
    std::string channel;
    /// By the name of the team type.
    std::map<std::string, protocol::Team> teams;

    /// The `Moment::dayNumber` and `monthNumber` that the record has been brought up to.
    int day = 0;
    int month = 0;
    Today today;
    /// By task id, the steps claimed.
    std::map<std::string, int> ladderSteps;
    int storySteps = 0;
    /// Seconds since 1970 up to which the mine has produced, and its hours since the last diamond.
    int64_t minedUntil = 0;
    int hoursMined = 0;

    /// 0 until the first arena fight.
    int rank = 0;
    protocol::WinCounters wins;
    protocol::FightLog fights;
    bool hasNewFight = false;
    bool hasNewRank = false;

    protocol::MailList mail;
    protocol::DrawState draws;
    protocol::ShopStock shop;
    protocol::ShopStock pvpShop;
    std::vector<OpenedChest> openedChests;
    std::vector<OpenOrder> orders;
    /// Diamonds bought during this month's purchase event.
    int boughtInEvent = 0;
    bool wasInvited = false;
    /// The last id given to a mail or an order, and that of the last news handed out.
    int lastId = 0;
    int lastNews = 0;

    protocol::Id id() const { return general.playerId; }

    protocol::Team& team(protocol::TeamType type);

    /// The team with each soldier at its present level and soul level.
    protocol::Team currentTeam(protocol::TeamType type) const;

    /// The slots with only the pieces that the player has, or has gems of.
    protocol::EquipmentList equipmentList() const;

    /// The general record, heroes, soldiers and equipment: the answer to whatever may have changed any of them.
    protocol::ProgressUpdate belongings() const;

    /// Null until the level is reached.
    protocol::Section* reached(catalog::MapId level, bool isElite);

    /// Counts towards today's tasks.
    void record(Deed deed, int times = 1);
    int timesToday(Deed deed) const { return today.deeds[static_cast<size_t>(deed)]; }

    void fields(protocol::Fields& field);
};

} // namespace torvane::server
