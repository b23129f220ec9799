/*
 * Keeps the mirror current by replacing whole records. A ProgressUpdate is split into the records
 * it carries, and those for the general and the equipment go through their own overloads. A hero's
 * or the mine team's record may bring a general record along, which is taken off and stored first.
 * The general also matters to the equipment, which is converted with it.
 */
#include "client/ServerData.h"

namespace torvane {

using namespace protocol;

namespace {

template <class T>
void replaceIfPresent(T& record, const std::optional<T>& update) {
    if (update) {
        record = *update;
    }
}

} // namespace

Team* ServerData::team(TeamType type) {
    const auto found = teams.find(type);
    return found == teams.end() ? nullptr : &found->second;
}

void ServerData::store(const General& record) {
    if (record.playerId == 0) {
        throw ProtocolError("the general record is empty");
    }
    general = record;
    recoverActions = 0;
}

void ServerData::store(const ProgressUpdate& update) {
    // Comes before the equipment, whose conversion reads `general`; the other way round it would
    // work from the old record.
    if (update.general) {
        store(*update.general);
    }
    replaceIfPresent(heroes, update.heroList);
    replaceIfPresent(soldiers, update.soldier);
    replaceIfPresent(map, update.map);
    replaceIfPresent(eliteMap, update.eliteMap);
    if (update.equipmentList) {
        store(*update.equipmentList);
    }
    if (update.juqing) {
        juqing = update.juqing;
    }
    if (update.newAnnouncement) {
        announceFirst(*update.newAnnouncement);
    }
}

void ServerData::store(const EquipmentList& list) {
    equipment = serverEquipmentToLocal(list, general);
}

void ServerData::store(HeroProgress record) {
    HeroProgress* entry = hero(record.heroType);
    if (!entry) {
        throw ProtocolError("the hero record names no hero");
    }
    // The exchange takes the rider off, so the stored entry does not keep a second copy of the
    // general. Storing that general leaves `heroes` alone, so `entry` stays valid.
    if (const auto rider = std::exchange(record.accountGeneral, {}); rider && rider->whole) {
        store(*rider->whole);
    }
    *entry = std::move(record);
}

void ServerData::store(TeamType type, Team record) {
    // Only the mine's answer carries a fresh general record; another team's could be the echo of an old one.
    if (const auto rider = std::exchange(record.accountGeneral, {});
        rider && rider->whole && type == TeamType::MineralTeam) {
        store(*rider->whole);
    }
    record.allSoldiers.reset();
    teams[type] = std::move(record);
}

void ServerData::announceFirst(Announcement news) {
    news.msgType = Announcement::ownMessage;
    // An empty queue grows to one entry so that front() exists; a queue of three keeps its length
    // and loses only its first entry.
    userAnnouncement.resize(std::max<size_t>(userAnnouncement.size(), 1));
    userAnnouncement.front() = std::move(news);
}

// The new count is worked out before the assignment wipes the old one. Going from 4 to 5, say,
// makes ServerLink::send() drop the answers to requests sent under 4.
void ServerData::clear() {
    *this = {.session = session + 1};
}

} // namespace torvane
