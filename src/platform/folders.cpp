/*
 * Finds the assets relative to the running program, and makes folders on request.
 */
#include "platform/folders.h"

namespace doors {

std::filesystem::path assetsFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto installed = (program.parent_path() / DOORS_INSTALLED_ASSETS).lexically_normal();
    // With the error code, a path that cannot be examined does not throw: it counts as no folder,
    // and the source tree is used.
    return std::filesystem::is_directory(installed, error) ? installed : DOORS_SOURCE_ASSETS;
}

std::filesystem::path madeFolder(const std::filesystem::path& folder) {
    std::error_code reportedByItsUser;
    std::filesystem::create_directories(folder, reportedByItsUser);
    return folder;
}

}  // namespace doors
