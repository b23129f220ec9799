/*
 * Reads the three stored volume levels with SQLite, creating and filling their table when it is
 * absent, and falls back to full levels on a database error.
 */
#include "ui/AudioBase.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "base/Log.h"

namespace torvane::ui {

namespace {

// Without the commit the transaction rolls back, so a failure part-way leaves no table and the
// next run seeds again.
void seed(SQLite::Database& database) {
    SQLite::Transaction transaction(database);
    database.exec("CREATE TABLE audios (name text PRIMARY KEY, value);");
    for (const char* kind : {"master", "music", "sound"}) {
        SQLite::Statement insert(database, "INSERT INTO audios VALUES (?, ?)");
        insert.bind(1, kind);
        insert.bind(2, VolumeLevels::full);
        insert.exec();
    }
    transaction.commit();
}

// A missing row counts as full. A stored 14 is cut to 10, but there is no lower limit: -2 stays
// -2, which is silent.
int levelOf(const SQLite::Database& database, const char* kind) {
    SQLite::Statement query(database, "SELECT value FROM audios WHERE name = ?");
    query.bind(1, kind);
    return query.executeStep() ? std::min(query.getColumn(0).getInt(), VolumeLevels::full) : VolumeLevels::full;
}

} // namespace

VolumeLevels loadVolumeLevels(const std::filesystem::path& documents) {
    const std::string file = documents / "audiobase.db";
    try {
        SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        if (!database.tableExists("audios")) {
            seed(database);
        }
        return {levelOf(database, "master"), levelOf(database, "music"), levelOf(database, "sound")};
    } catch (const SQLite::Exception& error) {
        log::warning("{}: {}", file, error.what());
        return {};
    }
}

} // namespace torvane::ui
