#pragma once

#include <optional>
#include <set>

#include "platform/compositor.h"
#include "platform/folders.h"
#include "platform/sqlite_preferences.h"

namespace doors {

struct HeadlessOptions {
    std::filesystem::path assets = assetsFolder();
    /// Holds the saves and the cache. If empty, saves are kept in memory.
    std::filesystem::path data;
    Language language = Language::English;
    PixelSize screen = kCanvasPixels;
};

/// Notes what would have been heard.
class RecordedAudio final : public Audio {
public:
    struct Playback {
        std::string file;
        /// The latest volume.
        float volume = 1;
        bool loop = false;
        bool stopped = false;
    };

    explicit RecordedAudio(std::filesystem::path assets) : assets_(std::move(assets)) {}

    void playOnce(const std::string& file, float volume) override;
    std::unique_ptr<Stream> play(const std::string& file, float volume, bool loop) override;

    /// Both in the order in which they were started.
    std::vector<Playback> oneShots;
    std::vector<std::shared_ptr<Playback>> streams;

private:
    void reportIfMissing(const std::string& file);

    std::filesystem::path assets_;
    std::set<std::string> checked_;
};

/// The platform with no window and no sound device, and a clock that moves only when told. Drawing and
/// saving are the real ones.
class HeadlessPlatform final : public System {
public:
    explicit HeadlessPlatform(HeadlessOptions options);

    Platform services() { return {options_.assets, *this, graphics, audio, preferences}; }
    void advance(double seconds) { realTime_ += seconds; }

    Language language() const override { return options_.language; }
    bool isAndroid() const override { return android; }
    bool networkReachable() override { return reachable; }
    double realTime() const override { return realTime_; }
    Vec2 screenSize() const override;
    Rect safeArea() const override;
    float deviceScale() const override { return scale; }
    std::filesystem::path cacheFolder() const override;
    void openLink(const std::string& address) override;
    void openFile(const std::filesystem::path& file) override { openedFiles.push_back(file); }
    void copyText(const std::string& text) override { clipboard = text; }
    void quit() override { hasQuit = true; }

    Compositor graphics;
    RecordedAudio audio;
    SqlitePreferences preferences;

    // The device to pretend to be.
    bool reachable = true;
    bool android = false;
    float scale = 1;
    /// The whole screen, unless set.
    std::optional<Rect> safe;

    // What the game has asked for.
    std::vector<std::string> openedLinks;
    std::vector<std::filesystem::path> openedFiles;
    std::string clipboard;
    bool hasQuit = false;

private:
    HeadlessOptions options_;
    double realTime_ = 0;
};

}  // namespace doors
