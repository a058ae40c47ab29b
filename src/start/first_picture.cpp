#include "start/first_picture.h"

#include "start/plain_file.h"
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

/// The most that a kept picture's header, with its colour masks, takes before its four bytes a pixel.
constexpr std::size_t kLargestHeader = 1024;

std::int32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return static_cast<std::int32_t>(word);
}

/// The kept picture, if it is a picture of this size. Anything else in the cache folder, even a file that
/// claims a size that would take all memory to decode, is let be.
Surface loaded(const std::filesystem::path& file, int width, int height) {
    constexpr std::size_t kWidthAt = 18;
    constexpr std::size_t kHeightAt = 22;
    if (file.empty() || width <= 0 || height <= 0) return {nullptr, SDL_FreeSurface};
    const auto bytes = readPlainFile(file, kLargestHeader + std::size_t{4} * width * height);
    // Rows may run from the top down, and the height is then negative.
    if (!bytes || bytes->size() < kHeightAt + 4 || !bytes->starts_with("BM") ||
        wordAt(*bytes, kWidthAt) != width || std::abs(wordAt(*bytes, kHeightAt)) != height)
        return {nullptr, SDL_FreeSurface};
    return {SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1),
            SDL_FreeSurface};
}

/// Whatever the format that it was kept in.
bool samePixels(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height) {
    const Surface kept = loaded(file, width, height);
    const Surface converted(
        kept ? SDL_ConvertSurfaceFormat(kept.get(), SDL_PIXELFORMAT_XRGB8888, 0) : nullptr, SDL_FreeSurface);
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
    if (!screen) return;
    const Surface picture = loaded(file, screen->w, screen->h);
    if (!picture || picture->w != screen->w || picture->h != screen->h) return;
    if (SDL_BlitSurface(picture.get(), nullptr, screen, nullptr) == 0) SDL_UpdateWindowSurface(window);
}

void keepFirstPicture(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height) {
    if (file.empty() || samePixels(file, pixels, width, height)) return;
    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888),
                          SDL_FreeSurface);
    if (!picture) return;
    std::string bytes(kLargestHeader + std::size_t{4} * width * height, '\0');
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory) return;
    if (SDL_SaveBMP_RW(picture.get(), memory, 0) != 0) {
        SDL_RWclose(memory);
        return;
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (replaceFile(file, bytes)) forgetOthers(file);
}

}  // namespace doors
