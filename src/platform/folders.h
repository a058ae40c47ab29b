#pragma once

#include <filesystem>

#include "start/user_folders.h"

namespace doors {

/// The assets installed with this program, or else those of the source tree that it was built from.
std::filesystem::path assetsFolder();

/// Makes the folder if it is missing and can be made, and returns it.
std::filesystem::path madeFolder(const std::filesystem::path& folder);

}  // namespace doors
