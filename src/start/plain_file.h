#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace doors {

/// The content of a regular file of at most `largest` bytes, or nothing. A pipe, a device or a folder in its
/// place is neither read nor waited for.
std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::uintmax_t largest);

/// Writes a new file beside `file` and moves it over `file`, so that a reader never finds half of it, and
/// whatever stood there, even a pipe that nobody reads, is replaced. False if it was not written.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace doors
