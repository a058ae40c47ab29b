#pragma once

#include <SDL_mixer.h>

#include <future>
#include <optional>
#include <set>

#include "engine/platform.h"
#include "platform/lru_cache.h"

namespace doors {

/// Sound through SDL2_mixer; silence if there is no device. The mixer can decode only one file as it
/// plays. That goes to a long piece of music, and everything else is decoded whole onto a channel.
/// Streams must be dropped before it is.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(std::filesystem::path assets);
    MixerAudio(const MixerAudio&) = delete;
    ~MixerAudio() override;

    /// Says whether the device is open. The first call starts to open it on a thread of its own, and waits
    /// for that a little: a sound server can take long to answer, or never answer at all. Until it does,
    /// the game is silent.
    bool open();
    void setPaused(bool paused);

    void playOnce(const std::string& file, float volume) override;
    std::unique_ptr<Stream> play(const std::string& file, float volume, bool loop) override;

private:
    struct Channel {
        /// Keeps the sound alive while it plays, even if the cache drops it.
        std::shared_ptr<Mix_Chunk> chunk;
        /// A stream keeps its channel to itself until it is dropped.
        bool held = false;
    };
    class ChannelStream;

    /// Returns the channel, or nothing if the file cannot be played.
    std::optional<int> playOnChannel(const std::string& file, float volume, bool loop);
    int freeChannel();
    std::shared_ptr<Mix_Chunk> decode(const std::string& file);
    void reportUnreadable(const std::string& file);

    std::filesystem::path assets_;
    /// Whether the device opened, and why not if it did not.
    std::shared_future<std::string> opening_;
    std::optional<bool> hasDevice_;
    LruCache<Mix_Chunk> chunks_;
    std::vector<Channel> channels_;
    std::weak_ptr<Mix_Music> music_;
    std::set<std::string> unreadable_;
};

}  // namespace doors
