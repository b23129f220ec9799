#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>

namespace torvane::server {

/// The servers' SQLite file. Values only ever reach it as bound parameters.
class Database {
public:
    /// Opens or creates the file in `directory`; in memory when that is empty. Throws FileError.
    explicit Database(const std::filesystem::path& directory);

    /// Rolls back unless committed. A commit returns once the change is on the disk.
    SQLite::Transaction transaction() { return SQLite::Transaction(file_, SQLite::TransactionBehavior::IMMEDIATE); }

    template <class... Values>
    SQLite::Statement query(const char* sql, const Values&... values) {
        SQLite::Statement statement(file_, sql);
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement;
    }

    template <class... Values>
    void execute(const char* sql, const Values&... values) {
        query(sql, values...).exec();
    }

    /// The first column of the first row; 0 when there is none.
    template <class... Values>
    int number(const char* sql, const Values&... values) {
        SQLite::Statement statement = query(sql, values...);
        return statement.executeStep() ? statement.getColumn(0).getInt() : 0;
    }

    int lastInsertedId() const { return static_cast<int>(file_.getLastInsertRowid()); }

private:
    SQLite::Database file_;
};

} // namespace torvane::server
