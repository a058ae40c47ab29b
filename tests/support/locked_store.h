#pragma once

#include <sqlite3.h>

#include <filesystem>

namespace doors {

/// Holds a store locked against every reader and writer while it lives, as a backup tool or a sync client
/// might.
class LockedStore {
public:
    explicit LockedStore(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &handle_);
        sqlite3_exec(handle_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    LockedStore(const LockedStore&) = delete;
    ~LockedStore() {
        sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(handle_);
    }

private:
    sqlite3* handle_ = nullptr;
};

/// Runs statements on a store as another program would, such as one that lays it out otherwise.
inline void runOnStore(const std::filesystem::path& file, const char* sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

}  // namespace doors
