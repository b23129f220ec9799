#pragma once

#include "server/Context.h"
#include "server/Player.h"

namespace torvane::server {

/// One server group during one request: its stored players, their rankings and their news.
class Realm : public Context {
public:
    /// What is known of a player without reading the whole record.
    struct Entry : protocol::RankingRow {
        bool hasDefence = false;
        bool hasMine = false;
    };

    Realm(const Context& context, protocol::Id groupId) : Context(context), groupId(groupId) {}

    /// The player as of now: with the days and hours since the last request passed.
    std::optional<Player> find(protocol::Id id) const;

    /// The same, but refuses an unknown id.
    Player load(protocol::Id id) const;

    void save(const Player& player);

    /// 0 when nobody bears the name.
    protocol::Id playerNamed(const std::string& name) const;

    /// Everyone, from the highest level to the lowest.
    std::vector<Entry> entries() const;

    /// The lowest arena rank that is taken.
    int lastRank() const;

    /// The tutorial's checkpoint: the player at the beginning of the present stage.
    void saveCheckpoint(const Player& player);
    std::optional<Player> findCheckpoint(protocol::Id id) const;

    /// Tells the others on their marquee.
    void publish(const Player& about, const protocol::Announcement& news);

    /// What was published about others since the player last asked.
    std::vector<protocol::Announcement> takeNews(Player& reader) const;

    const protocol::Id groupId;

private:
    std::optional<Player> read(const char* query, protocol::Id id) const;
};

} // namespace torvane::server
