/*
 * Opens the SQLite database and prepares its tables. The constructor passes the directory to
 * open(), which returns a connection on which the schema has already run, so a query can rely on
 * the tables. Each statement of the schema can be run again on a file that has them.
 */
#include "server/Database.h"

#include "base/Files.h"

namespace torvane::server {
namespace {

// How long a statement waits for another connection's lock, here 5 seconds, before it fails as
// busy.
constexpr int busyTimeoutMs = 5000;

// A player is one JSON record; the columns beside it repeat what other players search and sort by. The database of an
// earlier version gains the tables that it lacks, empty, and loses an index that nothing reads any more.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, type INTEGER NOT NULL, password_hash TEXT NOT NULL,
        channel TEXT NOT NULL, channel_user TEXT NOT NULL, group_id INTEGER NOT NULL, invite_code TEXT NOT NULL,
        token_hash TEXT NOT NULL DEFAULT '');
    CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_name ON accounts (name) WHERE channel_user = '';
    CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_channel ON accounts (channel, channel_user) WHERE channel_user <> '';
    CREATE TABLE IF NOT EXISTS players (
        group_id INTEGER NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, profile TEXT NOT NULL,
        level INTEGER NOT NULL, experience INTEGER NOT NULL, rank INTEGER NOT NULL, attack_wins INTEGER NOT NULL,
        defence_wins INTEGER NOT NULL, raid_wins INTEGER NOT NULL, guard_wins INTEGER NOT NULL,
        has_defence INTEGER NOT NULL, has_mine INTEGER NOT NULL, record TEXT NOT NULL, PRIMARY KEY (group_id, id));
    CREATE TABLE IF NOT EXISTS checkpoints (
        group_id INTEGER NOT NULL, id INTEGER NOT NULL, record TEXT NOT NULL, PRIMARY KEY (group_id, id));
    CREATE TABLE IF NOT EXISTS answers (
        player INTEGER NOT NULL, request TEXT NOT NULL, time INTEGER NOT NULL, content TEXT NOT NULL,
        PRIMARY KEY (player, request));
    CREATE INDEX IF NOT EXISTS answers_by_time ON answers (time);
    CREATE TABLE IF NOT EXISTS payments (
        transaction_id TEXT PRIMARY KEY, group_id INTEGER NOT NULL, player INTEGER NOT NULL,
        order_id INTEGER NOT NULL, time INTEGER NOT NULL);
    DROP INDEX IF EXISTS payments_by_order;
    CREATE TABLE IF NOT EXISTS pushed_out_orders (
        group_id INTEGER NOT NULL, player INTEGER NOT NULL, order_id INTEGER NOT NULL, product INTEGER NOT NULL,
        PRIMARY KEY (group_id, player, order_id));
    CREATE TABLE IF NOT EXISTS news (
        id INTEGER PRIMARY KEY AUTOINCREMENT, group_id INTEGER NOT NULL, player INTEGER NOT NULL, record TEXT NOT NULL);
)";

SQLite::Database open(const std::filesystem::path& directory) {
    // SQLite's name for a database without a file, which vanishes with its connection; there is
    // then no directory to prepare and no permission to set.
    std::filesystem::path path = ":memory:";
    if (!directory.empty()) {
        ensureWritableDirectory(directory);
        path = directory / "server.db";
    }
    try {
        SQLite::Database file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
        if (!directory.empty()) {
            using std::filesystem::perms;
            // Set before the schema turns on WAL, because SQLite gives the files it creates beside
            // a database the permissions of the database file.
            std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
        }
        // Needed at every opening and not just for a new file: SQLite keeps the journal mode in
        // the file, but the synchronous setting belongs to the connection.
        file.exec(schema);
        return file;
    } catch (const std::runtime_error& error) {
        // Errors of SQLiteCpp and of std::filesystem both derive from std::runtime_error, so
        // either one arrives as a FileError with the path.
        throw FileError(path, error.what());
    }
}

} // namespace

Database::Database(const std::filesystem::path& directory) : file_(open(directory)) {}

} // namespace torvane::server
