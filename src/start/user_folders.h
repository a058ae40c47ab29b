#pragma once

#include <array>
#include <filesystem>

namespace doors {

/// What the game's own folders among the user's XDG folders are called.
inline constexpr const char* kGameFolderName = "fifteen-doors";

/// The environment variables that name the user's language, the first that is set winning.
inline constexpr std::array<const char*, 4> kLanguageVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

/// The game's own folder in the user's cache, which need not exist yet. Read from the environment here,
/// since the program reads it before the libraries that could tell it are loaded. Empty if the user has no
/// home folder.
std::filesystem::path userCacheFolder();

/// The game's own folder among the user's data, where the saves are, in the same way.
std::filesystem::path userDataFolder();

}  // namespace doors
