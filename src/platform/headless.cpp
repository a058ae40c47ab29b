/*
 * Records what is asked of the platform instead of doing it: sounds and permitted links go into
 * lists that can be read afterwards. A started stream and its entry in `streams` share one
 * Playback, so later volume changes and the end of the stream show in the record.
 */
#include "platform/headless.h"

#include "engine/log.h"
#include "platform/language.h"
#include "platform/links.h"

namespace doors {
namespace {

class RecordedStream final : public Audio::Stream {
public:
    explicit RecordedStream(std::shared_ptr<RecordedAudio::Playback> playback)
        : playback_(std::move(playback)) {}
    ~RecordedStream() override { playback_->stopped = true; }

    void setVolume(float volume) override { playback_->volume = volume; }

private:
    std::shared_ptr<RecordedAudio::Playback> playback_;
};

}  // namespace

void RecordedAudio::playOnce(const std::string& file, float volume) {
    reportIfMissing(file);
    oneShots.push_back({file, volume});
}

std::unique_ptr<Audio::Stream> RecordedAudio::play(const std::string& file, float volume, bool loop) {
    reportIfMissing(file);
    streams.push_back(std::make_shared<Playback>(Playback{file, volume, loop}));
    return std::make_unique<RecordedStream>(streams.back());
}

void RecordedAudio::reportIfMissing(const std::string& file) {
    // `insert` tells whether the name is new, so a missing sound is logged once however often it
    // is played.
    if (checked_.insert(file).second && !std::filesystem::is_regular_file(assets_ / file)) {
        logError("sound '" + file + "': there is no such file");
    }
}

// The header declares `options_` after graphics, audio and preferences, so these read the options
// before the move takes them.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : graphics(options.assets, options.language, options.screen),
      audio(options.assets),
      preferences(options.data),
      options_(std::move(options)) {
    replaceUnreadableLanguageVariables();
}

Vec2 HeadlessPlatform::screenSize() const {
    const PixelSize size = graphics.screenSize();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

Rect HeadlessPlatform::safeArea() const {
    return safe.value_or(Rect{0, 0, screenSize().x, screenSize().y});
}

std::filesystem::path HeadlessPlatform::cacheFolder() const {
    // Without a data folder the saves stay in memory, but the cache still goes to the user's
    // folder on disk.
    return madeFolder(options_.data.empty() ? userCacheFolder() : options_.data / "cache");
}

void HeadlessPlatform::openLink(const std::string& address) {
    if (mayOpenLink(address)) openedLinks.push_back(address);
}

}  // namespace doors
