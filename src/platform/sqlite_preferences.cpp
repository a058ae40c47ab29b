#include "platform/sqlite_preferences.h"

#include <sqlite3.h>

#include "engine/log.h"
#include "platform/folders.h"
#include "platform/owned.h"

namespace doors {
namespace {

/// How long to wait for another copy of the game to finish its save.
constexpr int kBusyMilliseconds = 5000;

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

/// Null if the statement cannot be run on this store.
Statement compile(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::shared_ptr<sqlite3> connect(const std::filesystem::path& file) {
    madeFolder(file.parent_path());
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    std::shared_ptr<sqlite3> database(handle, sqlite3_close);
    if (result != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // EXTRA also flushes the journal's removal, which is the moment of the commit.
    sqlite3_exec(handle, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    return database;
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& folder)
    : file_(folder.empty() ? folder : folder / kFileName) {
    open();
}

void SqlitePreferences::open() {
    database_ = connect(file_);
    if (!database_ || !isDamaged()) return;
    database_.reset();
    if (!moveAside()) return;
    wasDamaged_ = true;
    database_ = connect(file_);
}

bool SqlitePreferences::isDamaged() const {
    const Statement check = compile(database_.get(), "PRAGMA integrity_check(1)");
    if (check && sqlite3_step(check.get()) == SQLITE_ROW) {
        return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) != "ok";
    }
    // A store that is only busy or unreadable for now must stay where it is.
    const int error = sqlite3_errcode(database_.get());
    return error == SQLITE_CORRUPT || error == SQLITE_NOTADB;
}

bool SqlitePreferences::moveAside() const {
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = file_.string() + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(aside, error));

    std::filesystem::rename(file_, aside, error);
    logError(file_.string() + " is damaged, and " +
             (error ? "cannot be moved aside: " + error.message() : "is now " + aside));
    return !error;
}

bool SqlitePreferences::execute(const char* sql) const {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int SqlitePreferences::read(const std::string& key) {
    if (!database_) return 0;
    // The table is missing until the first write.
    const Statement select = compile(database_.get(), "SELECT value FROM preferences WHERE key = ?");
    if (!select) return 0;
    sqlite3_bind_text(select.get(), 1, key.c_str(), -1, SQLITE_STATIC);
    return sqlite3_step(select.get()) == SQLITE_ROW ? sqlite3_column_int(select.get(), 0) : 0;
}

bool SqlitePreferences::write(const Entries& entries) {
    if (!database_) open();
    if (!database_) {
        logError("cannot save: " + file_.string() + " cannot be opened");
        return false;
    }
    if (execute("BEGIN IMMEDIATE") && store(entries) && execute("COMMIT")) return true;
    logError("cannot save to " + file_.string() + ": " + sqlite3_errmsg(database_.get()));
    execute("ROLLBACK");
    return false;
}

bool SqlitePreferences::store(const Entries& entries) const {
    if (!execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value INTEGER NOT NULL) "
                 "WITHOUT ROWID")) {
        return false;
    }
    const Statement insert = compile(database_.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    return insert && std::ranges::all_of(entries, [&](const auto& entry) {
               sqlite3_reset(insert.get());
               sqlite3_bind_text(insert.get(), 1, entry.first.c_str(), -1, SQLITE_STATIC);
               sqlite3_bind_int(insert.get(), 2, entry.second);
               return sqlite3_step(insert.get()) == SQLITE_DONE;
           });
}

}  // namespace doors
