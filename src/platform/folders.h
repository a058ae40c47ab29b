#pragma once

#include <filesystem>

namespace doors {

/// The assets installed with this program, or else those of the source tree that it was built from.
std::filesystem::path assetsFolder();

/// The game's own folders among the user's XDG folders. They need not exist yet.
std::filesystem::path userDataFolder();
std::filesystem::path userCacheFolder();

/// Makes the folder if it is missing and can be made, and returns it.
std::filesystem::path madeFolder(const std::filesystem::path& folder);

}  // namespace doors
