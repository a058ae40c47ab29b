#include "start/first_picture.h"

#include "start/user_folders.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

namespace doors {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kNameStart = "first-picture";
constexpr std::string_view kNameEnd = ".bmp";

/// Names what the first picture depends on: the game's build, and the language asked for.
std::string keyOf(const std::filesystem::path& game) {
    std::error_code missing;
    std::string text =
        std::to_string(std::filesystem::file_size(game, missing)) + ' ' +
        std::to_string(std::filesystem::last_write_time(game, missing).time_since_epoch().count());
    for (const char* variable : kLanguageVariables) {
        const char* value = std::getenv(variable);
        text += ' ';
        text += value ? value : "";
    }
    // FNV-1a, which stays the same from one build of the program to the next.
    std::uint64_t hash = 14695981039346656037u;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 1099511628211u;
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

void forgetOthers(const std::filesystem::path& kept) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(kept.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name != kept.filename() && name.starts_with(kNameStart) && name.ends_with(kNameEnd)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

Surface loaded(const std::filesystem::path& file) {
    return {file.empty() ? nullptr : SDL_LoadBMP(file.c_str()), SDL_FreeSurface};
}

/// Whatever the format that it was kept in.
bool samePixels(SDL_Surface* kept, const std::uint32_t* pixels, int width, int height) {
    const Surface converted(kept ? SDL_ConvertSurfaceFormat(kept, SDL_PIXELFORMAT_XRGB8888, 0) : nullptr,
                            SDL_FreeSurface);
    if (!converted || converted->w != width || converted->h != height) return false;
    for (int row = 0; row < height; ++row) {
        const auto* keptRow = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(converted->pixels) + row * converted->pitch);
        for (int column = 0; column < width; ++column) {
            if ((keptRow[column] ^ pixels[row * width + column]) & 0xffffff) return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path firstPictureFile(const std::filesystem::path& game) {
    const std::filesystem::path cache = userCacheFolder();
    if (cache.empty()) return cache;
    return cache / (std::string(kNameStart) + '-' + keyOf(game) + std::string(kNameEnd));
}

void showFirstPicture(SDL_Window* window, const std::filesystem::path& file) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    const Surface picture = loaded(file);
    if (!screen || !picture || picture->w != screen->w || picture->h != screen->h) return;
    if (SDL_BlitSurface(picture.get(), nullptr, screen, nullptr) == 0) SDL_UpdateWindowSurface(window);
}

void keepFirstPicture(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height) {
    if (file.empty() || samePixels(loaded(file).get(), pixels, width, height)) return;
    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888),
                          SDL_FreeSurface);
    // Written aside and then moved over, so that a start never finds half a picture.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::filesystem::path written = file.string() + ".new";
    if (!picture || SDL_SaveBMP(picture.get(), written.c_str()) != 0) return;
    std::filesystem::rename(written, file, ignored);
    if (!ignored) forgetOthers(file);
}

}  // namespace doors
