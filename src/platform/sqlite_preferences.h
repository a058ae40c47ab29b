#pragma once

#include "engine/platform.h"

struct sqlite3;

namespace doors {

/// The preferences, in saves.db. Nothing is held back in memory, so several copies of the game can share
/// the store. While it cannot be opened, reads give 0 and writes fail.
class SqlitePreferences final : public Preferences {
public:
    static constexpr const char* kFileName = "saves.db";

    /// With an empty `folder`, the store is in memory and lasts as long as this object.
    explicit SqlitePreferences(const std::filesystem::path& folder);

    int read(const std::string& key) override;
    bool write(const Entries& entries) override;
    bool wasDamaged() const override { return wasDamaged_; }

private:
    void open();
    bool isDamaged() const;
    bool moveAside() const;
    bool execute(const char* sql) const;
    bool store(const Entries& entries) const;

    std::filesystem::path file_;
    std::shared_ptr<sqlite3> database_;
    bool wasDamaged_ = false;
};

}  // namespace doors
