/*
 * Keeps a group's players, tutorial checkpoints and news in SQL tables, with each statement tied
 * to the group's id. A player is stored whole as text in one column, and some of its values are
 * copied into columns of their own, so that rankings can be sorted and listed without parsing
 * records. Both ways of loading a player go through `read`, which also brings the player up to
 * date in memory; the caller has to pass the result to `save` to keep that.
 */
#include "server/Realm.h"

#include <algorithm>

#include "server/Database.h"
#include "server/PassingTime.h"
#include "server/Refusal.h"

namespace torvane::server {
namespace {

using namespace protocol;

/// Older news is dropped, so that someone back from a holiday is not read all of it.
constexpr int newsKept = 10;

// A team can hold its soldiers in its own list or spread over squads, so both are looked at.
// Squads that are all empty count as no soldiers.
bool hasSoldiers(const Team& team) {
    return !team.soldierList.empty() ||
           std::ranges::any_of(team.teamList, [](const Squad& squad) { return !squad.soldierList.empty(); });
}

} // namespace

std::optional<Player> Realm::find(Id id) const {
    return read("SELECT record FROM players WHERE group_id = ? AND id = ?", id);
}

Player Realm::load(Id id) const {
    std::optional<Player> player = find(id);
    require(player.has_value(), reason::noSuchPlayer);
    // Returning `*player` plainly would copy the whole record, since the content of an optional is
    // not moved out by itself.
    return std::move(*player);
}

void Realm::save(const Player& player) {
    const General& general = player.general;
    // Values are matched to columns by position, so their order and number must follow the table.
    // The copies that `entries` and `lastRank` read are refreshed here together with the record,
    // which keeps the two in step.
    database.execute("REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", groupId, player.id(),
                     general.name, general.profile, general.level, general.experience, player.rank,
                     player.wins.attackWin, player.wins.defendWin, player.wins.mineralWin, player.wins.mineralDefendWin,
                     hasSoldiers(player.currentTeam(TeamType::DefendTeam)),
                     hasSoldiers(player.currentTeam(TeamType::MineralTeam)), toText(player));
}

Id Realm::playerNamed(const std::string& name) const {
    return database.number("SELECT id FROM players WHERE group_id = ? AND name = ?", groupId, name);
}

std::vector<Realm::Entry> Realm::entries() const {
    // No record is parsed and no time is passed for these players. Equal levels are ordered by
    // experience and then by id, so the order is the same each time.
    SQLite::Statement row = database.query(
        "SELECT id, name, level, profile, rank, attack_wins, defence_wins, raid_wins, guard_wins, has_defence, "
        "has_mine FROM players WHERE group_id = ? ORDER BY level DESC, experience DESC, id",
        groupId);
    std::vector<Entry> entries;
    while (row.executeStep()) {
        Entry& entry = entries.emplace_back();
        entry.playerId = row.getColumn("id").getInt64();
        entry.playerName = row.getColumn("name").getString();
        entry.level = row.getColumn("level");
        entry.profile = row.getColumn("profile").getString();
        entry.rank = row.getColumn("rank");
        entry.attackWin = row.getColumn("attack_wins");
        entry.defendWin = row.getColumn("defence_wins");
        entry.mineralWin = row.getColumn("raid_wins");
        entry.mineralDefendWin = row.getColumn("guard_wins");
        entry.hasDefence = row.getColumn("has_defence").getInt() != 0;
        entry.hasMine = row.getColumn("has_mine").getInt() != 0;
    }
    return entries;
}

int Realm::lastRank() const {
    return database.number("SELECT max(rank) FROM players WHERE group_id = ?", groupId);
}

void Realm::saveCheckpoint(const Player& player) {
    database.execute("REPLACE INTO checkpoints VALUES (?, ?, ?)", groupId, player.id(), toText(player));
}

std::optional<Player> Realm::findCheckpoint(Id id) const {
    return read("SELECT record FROM checkpoints WHERE group_id = ? AND id = ?", id);
}

void Realm::publish(const Player& about, const Announcement& news) {
    database.execute("INSERT INTO news (group_id, player, record) VALUES (?, ?, ?)", groupId, about.id(), toText(news));
    // `?1` is bound once and used in both places. The limit is for the group as a whole: an
    // eleventh item pushes out the one with the lowest id, whoever it is about.
    database.execute("DELETE FROM news WHERE group_id = ?1 AND id NOT IN "
                     "(SELECT id FROM news WHERE group_id = ?1 ORDER BY id DESC LIMIT ?2)",
                     groupId, newsKept);
}

// Moves `lastNews` forward in the reader that was passed in, so the reader must be saved
// afterwards or the same news comes again. With `lastNews` at 4 and items 5 (about the reader), 6
// and 7, it returns 6 and 7 and leaves `lastNews` at 7.
std::vector<Announcement> Realm::takeNews(Player& reader) const {
    SQLite::Statement row =
        database.query("SELECT id, record FROM news WHERE group_id = ? AND player <> ? AND id > ? ORDER BY id", groupId,
                       reader.id(), reader.lastNews);
    std::vector<Announcement> news;
    while (row.executeStep()) {
        reader.lastNews = row.getColumn("id");
        news.push_back(fromText<Announcement>(row.getColumn("record").getString()));
    }
    return news;
}

// The query must take the group and then the player's id, and give the record as its first column.
std::optional<Player> Realm::read(const char* query, Id id) const {
    SQLite::Statement row = database.query(query, groupId, id);
    if (!row.executeStep()) {
        return std::nullopt;
    }
    auto player = fromText<Player>(row.getColumn(0).getString());
    passTime(player, *this);
    return player;
}

} // namespace torvane::server
