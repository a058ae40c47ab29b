#include "start/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace doors {
namespace {

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16 << 10);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

/// The game's folder in an XDG base folder. A relative path in the variable is not valid, and is ignored.
std::filesystem::path gameFolderIn(const char* variable, const std::filesystem::path& underHome) {
    if (const char* base = std::getenv(variable); base && std::filesystem::path(base).is_absolute())
        return std::filesystem::path(base) / kGameFolderName;
    const std::filesystem::path home = homeFolder();
    return home.empty() ? home : home / underHome / kGameFolderName;
}

}  // namespace

std::filesystem::path userCacheFolder() {
    return gameFolderIn("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path userDataFolder() {
    return gameFolderIn("XDG_DATA_HOME", ".local/share");
}

}  // namespace doors
