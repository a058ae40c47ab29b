#include "platform/sqlite_preferences.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <thread>

#include "engine/log.h"
#include "platform/folders.h"
#include "platform/owned.h"

namespace doors {
namespace {

/// How long one read or save waits in all for another copy of the game to finish its save, or for another
/// program to let go of the store.
constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kNap = std::chrono::milliseconds(10);
/// How often a wait lets the window answer the desktop.
constexpr auto kAnswerEvery = std::chrono::milliseconds(50);

/// The table as the game makes it, and as `PRAGMA table_info` then describes its columns.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";
const std::vector<std::string> kColumns = {"key TEXT 1 1", "value INTEGER 1 0"};

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

/// Null if the statement cannot be run on this store.
Statement compile(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string textOf(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::shared_ptr<sqlite3> connect(const std::filesystem::path& file) {
    madeFolder(file.parent_path());
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    std::shared_ptr<sqlite3> database(handle, sqlite3_close);
    if (result != SQLITE_OK) return nullptr;
    return database;
}

/// A file beside the store that is not a plain file: SQLite would wait for good on a pipe.
std::string oddFileBeside(const std::filesystem::path& file) {
    for (const char* ending : {"", "-journal", "-wal", "-shm"}) {
        const std::string name = file.string() + ending;
        struct stat status {};
        if (!file.empty() && stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return name;
    }
    return "";
}

StoreTrouble troubleOf(int error) {
    switch (error & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreTrouble::Locked;
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
            return StoreTrouble::Failed;
        default:
            return StoreTrouble::Unusable;
    }
}

/// Zeros for a file that is missing.
std::pair<std::uintmax_t, std::uintmax_t> identityOf(const std::filesystem::path& file) {
    struct stat status {};
    if (file.empty() || stat(file.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino};
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& folder, std::function<void()> whileWaiting)
    : file_(folder.empty() ? folder : folder / kFileName) {
    wait_.whileWaiting = std::move(whileWaiting);
}

int SqlitePreferences::waitForLock(void* wait, int) {
    Wait& waiting = *static_cast<Wait*>(wait);
    const auto now = std::chrono::steady_clock::now();
    const auto left = waiting.deadline - now;
    if (left <= left.zero()) return 0;
    if (waiting.whileWaiting && now - waiting.lastAnswered >= kAnswerEvery) {
        waiting.lastAnswered = now;
        waiting.whileWaiting();
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, kNap));
    return 1;
}

bool SqlitePreferences::reachable() {
    if (database_ && identityOf(file_) != identity_) database_.reset();
    if (!oddFileBeside(file_).empty()) {
        database_.reset();
        return false;
    }
    if (database_) return true;
    database_ = connect(file_);
    if (database_) sqlite3_busy_handler(database_.get(), waitForLock, &wait_);
    identity_ = identityOf(file_);
    checked_ = false;
    tuned_ = false;
    return database_ != nullptr;
}

SqlitePreferences::Check SqlitePreferences::failedCheck() const {
    // A store that is only busy or unreadable for now must stay where it is.
    const int error = sqlite3_errcode(database_.get());
    return error == SQLITE_CORRUPT || error == SQLITE_NOTADB ? Check::Damaged : Check::Unreadable;
}

SqlitePreferences::Check SqlitePreferences::check() {
    const Statement columns = compile(database_.get(),
                                      "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || pk "
                                      "FROM pragma_table_info('preferences') ORDER BY cid");
    if (!columns) return failedCheck();
    std::vector<std::string> found;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(columns.get())) == SQLITE_ROW) found.push_back(textOf(columns.get(), 0));
    if (step != SQLITE_DONE) return failedCheck();
    if (!found.empty() && found != kColumns) return Check::Foreign;

    if (!checked_) {
        const Statement whole = compile(database_.get(), "PRAGMA integrity_check(1)");
        if (!whole || sqlite3_step(whole.get()) != SQLITE_ROW) return failedCheck();
        if (textOf(whole.get(), 0) != "ok") return Check::Damaged;
        checked_ = true;
    }
    return found.empty() ? Check::Empty : Check::Ours;
}

SqlitePreferences::Outcome SqlitePreferences::transact(const char* begin, const std::string& failure,
                                                       bool waits, const std::function<bool(bool)>& work) {
    const auto now = std::chrono::steady_clock::now();
    wait_.deadline = now + (waits ? kLongestWait : kLongestWait.zero());
    wait_.lastAnswered = now;
    // Once a store is moved aside, the second round works on a fresh one.
    for (int round = 0; round < 2; ++round) {
        if (!reachable()) {
            const std::string odd = oddFileBeside(file_);
            return fail(failure + " " + file_.string() + ": " +
                            (odd.empty() ? "it cannot be opened" : odd + " is not a plain file"),
                        StoreTrouble::Unusable);
        }
        // EXTRA also flushes the journal's removal, which is the moment of the commit. Setting it reads the
        // store, so it waits for a lock as the transaction would.
        if (!tuned_) tuned_ = execute("PRAGMA synchronous = EXTRA");
        const Check found = tuned_ && execute(begin) ? check() : failedCheck();
        if (found == Check::Damaged || found == Check::Foreign) {
            execute("ROLLBACK");
            database_.reset();
            if (!moveAside(found == Check::Damaged ? "is damaged"
                                                   : "holds a table that the game did not make")) {
                trouble_ = StoreTrouble::Damaged;
                return Outcome::Damaged;
            }
            continue;
        }
        if (found != Check::Unreadable && work(found == Check::Ours) && execute("COMMIT")) {
            trouble_ = StoreTrouble::None;
            lastSaid_.clear();
            return Outcome::Done;
        }
        const int error = sqlite3_errcode(database_.get());
        const bool stillSound = error == SQLITE_OK || error == SQLITE_ROW || error == SQLITE_DONE;
        const std::string why =
            failure + " " + file_.string() + ": " +
            (stillSound ? "it does not keep what is written" : sqlite3_errmsg(database_.get()));
        execute("ROLLBACK");
        return fail(why, troubleOf(error));
    }
    return Outcome::Failed;
}

SqlitePreferences::Outcome SqlitePreferences::fail(const std::string& why, StoreTrouble trouble) {
    if (why != std::exchange(lastSaid_, why)) logError(why);
    trouble_ = trouble;
    return Outcome::Failed;
}

bool SqlitePreferences::moveAside(const std::string& why) {
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = file_.string() + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(aside, error));

    std::filesystem::rename(file_, aside, error);
    logError(file_.string() + " " + why + ", and " +
             (error ? "cannot be moved aside: " + error.message() : "is now " + aside));
    if (!error) ++timesSetAside_;
    return !error;
}

bool SqlitePreferences::execute(const char* sql) const {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::vector<int>> SqlitePreferences::read(const std::vector<std::string>& keys) {
    std::vector<int> values(keys.size(), 0);
    // Nothing has been saved where no store can be made.
    if (!reachable() && identityOf(file_) == decltype(identity_){}) {
        trouble_ = StoreTrouble::None;
        return values;
    }
    const Outcome read = transact("BEGIN", "cannot read", true, [&](bool hasTable) {
        if (!hasTable) return true;
        const Statement select = compile(database_.get(), "SELECT value FROM preferences WHERE key = ?");
        if (!select) return false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            sqlite3_reset(select.get());
            sqlite3_bind_text(select.get(), 1, keys[i].c_str(), -1, SQLITE_STATIC);
            const int step = sqlite3_step(select.get());
            if (step == SQLITE_ROW) values[i] = sqlite3_column_int(select.get(), 0);
            if (step != SQLITE_ROW && step != SQLITE_DONE) return false;
        }
        return true;
    });
    // A damaged store that cannot be moved aside holds nothing that a later try could read, so it reads as
    // empty; only a store that may yet be read, as one that is locked, gives nothing.
    if (read == Outcome::Failed) return std::nullopt;
    return values;
}

bool SqlitePreferences::write(const Entries& entries, const std::set<std::string>& keptIfSet, bool waits) {
    return Outcome::Done == transact("BEGIN IMMEDIATE", "cannot save to", waits, [&](bool hasTable) {
               return (hasTable || execute(kCreateTable)) && store(entries, keptIfSet);
           });
}

bool SqlitePreferences::store(const Entries& entries, const std::set<std::string>& keptIfSet) const {
    const Statement insert = compile(database_.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    const Statement select = compile(database_.get(), "SELECT value FROM preferences WHERE key = ?");
    const auto stored = [&](const std::string& key) -> std::optional<int> {
        sqlite3_reset(select.get());
        sqlite3_bind_text(select.get(), 1, key.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(select.get()) != SQLITE_ROW) return std::nullopt;
        return sqlite3_column_int(select.get(), 0);
    };
    // Each entry is read back, as a trigger that another program put in the store could undo it.
    return insert && select && std::ranges::all_of(entries, [&](const auto& entry) {
               const auto& [key, value] = entry;
               const int kept = value == 0 && keptIfSet.contains(key) ? stored(key).value_or(0) : 0;
               const int written = kept != 0 ? kept : value;
               sqlite3_reset(insert.get());
               sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, SQLITE_STATIC);
               sqlite3_bind_int(insert.get(), 2, written);
               return sqlite3_step(insert.get()) == SQLITE_DONE && stored(key) == written;
           });
}

}  // namespace doors
