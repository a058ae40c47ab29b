#pragma once

#include <chrono>
#include <functional>

#include "engine/platform.h"

struct sqlite3;

namespace doors {

/// The preferences, in saves.db. Nothing is held back in memory, so several copies of the game can share
/// the store. A store that was removed or replaced since it was opened is opened again. A missing store
/// reads as empty; while it cannot be opened, writes fail.
class SqlitePreferences final : public Preferences {
public:
    static constexpr const char* kFileName = "saves.db";

    /// With an empty `folder`, the store is in memory and lasts as long as this object.
    explicit SqlitePreferences(const std::filesystem::path& folder);
    /// The store's lock waits point at this object.
    SqlitePreferences(const SqlitePreferences&) = delete;

    using Preferences::write;
    std::optional<std::vector<int>> read(const std::vector<std::string>& keys) override;
    bool write(const Entries& entries, const std::set<std::string>& keptIfSet) override;
    int timesSetAside() const override { return timesSetAside_; }

private:
    enum class Check { Ours, Empty, Damaged, Foreign, Unreadable };
    /// Damaged: the store is damaged and cannot be moved aside.
    enum class Outcome { Done, Failed, Damaged };

    bool reachable();
    /// Runs `work`, which is told whether the table exists, in a transaction that `begin` starts, on a store
    /// that is whole and laid out as the game lays it out. Another store is moved aside first.
    Outcome transact(const char* begin, const std::string& failure, const std::function<bool(bool)>& work);
    Check check();
    Check failedCheck() const;
    bool moveAside(const std::string& why);
    bool execute(const char* sql) const;
    bool store(const Entries& entries, const std::set<std::string>& keptIfSet) const;

    std::filesystem::path file_;
    std::shared_ptr<sqlite3> database_;
    /// Device and inode of the file that is open, which tell a replaced file.
    std::pair<std::uintmax_t, std::uintmax_t> identity_;
    /// Until when the running read or save may wait for a lock.
    std::chrono::steady_clock::time_point deadline_;
    /// Whether the store was checked whole, and its writes made durable, since it was opened.
    bool checked_ = false;
    bool tuned_ = false;
    int timesSetAside_ = 0;
};

}  // namespace doors
