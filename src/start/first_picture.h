#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>

namespace doors {

/// The game's first picture is kept from one start to the next, and shown while the game loads.
/// Where it is kept: the user's cache folder, or nowhere if there is none. The name tells the build of the
/// `game` and the language asked for, so that a picture taken with others is not shown.
std::filesystem::path firstPictureFile(const std::filesystem::path& game);

/// Shows the kept picture in the window, if it was taken at the size of the window's surface.
void showFirstPicture(SDL_Window* window, const std::filesystem::path& file);

/// Keeps a picture of the window's size, with a pixel in each 32 bits as 0x00rrggbb, unless it is kept
/// already, and lets go of those kept under other names.
void keepFirstPicture(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height);

}  // namespace doors
