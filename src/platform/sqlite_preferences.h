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

    /// With an empty `folder`, the store is in memory and lasts as long as this object. While a read or a
    /// save waits for a lock, `whileWaiting` is called every few hundredths of a second.
    explicit SqlitePreferences(const std::filesystem::path& folder, std::function<void()> whileWaiting = {});
    /// The store's lock waits point at this object.
    SqlitePreferences(const SqlitePreferences&) = delete;

    using Preferences::write;
    std::optional<std::vector<int>> read(const std::vector<std::string>& keys) override;
    bool write(const Entries& entries, const std::set<std::string>& keptIfSet, bool waits) override;
    int timesSetAside() const override { return timesSetAside_; }
    StoreTrouble trouble() const override { return trouble_; }

private:
    enum class Check { Ours, Empty, Damaged, Foreign, Unreadable };
    /// Damaged: the store is damaged and cannot be moved aside.
    enum class Outcome { Done, Failed, Damaged };

    /// Until when the running read or save may wait for a lock, and what it does meanwhile.
    struct Wait {
        std::chrono::steady_clock::time_point deadline;
        std::chrono::steady_clock::time_point lastAnswered;
        std::function<void()> whileWaiting;
    };

    /// Called while the store is locked: naps, and tries again until the deadline.
    static int waitForLock(void* wait, int tries);
    bool reachable();
    /// Runs `work`, which is told whether the table exists, in a transaction that `begin` starts, on a store
    /// that is whole and laid out as the game lays it out. Another store is moved aside first.
    Outcome transact(const char* begin, const std::string& failure, bool waits,
                     const std::function<bool(bool)>& work);
    /// Fails the running read or save, says why once, and notes whether that may pass.
    Outcome fail(const std::string& why, StoreTrouble trouble);
    Check check();
    Check failedCheck() const;
    bool moveAside(const std::string& why);
    bool execute(const char* sql) const;
    bool store(const Entries& entries, const std::set<std::string>& keptIfSet) const;

    std::filesystem::path file_;
    std::shared_ptr<sqlite3> database_;
    /// Device and inode of the file that is open, which tell a replaced file.
    std::pair<std::uintmax_t, std::uintmax_t> identity_;
    Wait wait_;
    /// Whether the store was checked whole, and its writes made durable, since it was opened.
    bool checked_ = false;
    bool tuned_ = false;
    int timesSetAside_ = 0;
    StoreTrouble trouble_ = StoreTrouble::None;
    /// The last failure said, which a try that fails the same way does not say again.
    std::string lastSaid_;
};

}  // namespace doors
