#include "platform/desktop/mixer_audio.h"

#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/log.h"

namespace doors {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 46 ms: short enough for a tap's sound to feel immediate, and long enough that the mixer wakes only 22
/// times a second: playing music then takes a third less of the processor.
constexpr int kBufferSamples = 2048;
/// Some twelve seconds of sound: the effects of a room that play again and again.
constexpr std::size_t kDecodedBytesKept = 2 << 20;
/// Files up to this size are decoded whole: some twenty seconds of sound.
constexpr std::uintmax_t kLargestShortFile = 256 << 10;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// While it lives, ALSA prints none of its own lines for each device that SDL tries: the one line that says
/// why there is no sound is the game's. It is the same library as SDL's, which loads it by this name too.
class QuietAlsa {
public:
    QuietAlsa() { setHandler(ignoreAlsaError); }
    QuietAlsa(const QuietAlsa&) = delete;
    ~QuietAlsa() {
        setHandler(nullptr);
        if (library_) dlclose(library_);
    }

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);

    void setHandler(Handler handler) const {
        if (!library_) return;
        if (void* set = dlsym(library_, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(Handler)>(set)(handler);
    }

    void* library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
};

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SilentStream final : public Audio::Stream {
public:
    void setVolume(float) override {}
};

/// Freeing the music also stops it.
class MusicStream final : public Audio::Stream {
public:
    MusicStream(std::shared_ptr<Mix_Music> music, float volume, bool loop) : music_(std::move(music)) {
        setVolume(volume);
        Mix_PlayMusic(music_.get(), loop ? kForever : 1);
    }

    void setVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

private:
    std::shared_ptr<Mix_Music> music_;
};

}  // namespace

class MixerAudio::ChannelStream final : public Stream {
public:
    ChannelStream(MixerAudio& audio, int channel) : audio_(audio), channel_(channel) {
        audio_.channels_[channel_].held = true;
    }
    ~ChannelStream() override {
        Mix_HaltChannel(channel_);
        audio_.channels_[channel_] = {};
    }

    void setVolume(float volume) override { Mix_Volume(channel_, toMixerVolume(volume)); }

private:
    MixerAudio& audio_;
    int channel_;
};

MixerAudio::MixerAudio(std::filesystem::path assets)
    : assets_(std::move(assets)), chunks_(kDecodedBytesKept) {}

MixerAudio::~MixerAudio() {
    if (!hasDevice_.value_or(false)) return;
    channels_.clear();
    chunks_.clear();
    Mix_CloseAudio();
}

bool MixerAudio::open() {
    // Enough for a device that answers at all.
    constexpr auto kFirstWait = std::chrono::milliseconds(500);
    if (hasDevice_) return *hasDevice_;
    if (!opening_.valid()) {
        auto* opened = new std::promise<std::string>;
        opening_ = opened->get_future().share();
        // SDL's own thread, which frees what SDL keeps for it, such as its error. Not joined: a server that
        // never answers keeps it for as long as its library waits.
        const auto openDevice = [](void* promise) {
            const std::unique_ptr<std::promise<std::string>> opened(
                static_cast<std::promise<std::string>*>(promise));
            const QuietAlsa quiet;
            const bool open = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
            opened->set_value(open ? "" : std::string("playing without sound: ") + Mix_GetError());
            return 0;
        };
        if (SDL_Thread* thread = SDL_CreateThread(openDevice, "sound device", opened)) {
            SDL_DetachThread(thread);
        } else {
            opened->set_value(std::string("playing without sound: ") + SDL_GetError());
            delete opened;
        }
        opening_.wait_for(kFirstWait);
    }
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const std::string& failure = opening_.get();
    hasDevice_ = failure.empty();
    if (!*hasDevice_) logInfo(failure);
    return *hasDevice_;
}

void MixerAudio::setPaused(bool paused) {
    if (!open()) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(kEveryChannel);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(kEveryChannel);
    }
}

void MixerAudio::playOnce(const std::string& file, float volume) {
    if (open()) playOnChannel(file, volume, false);
}

std::unique_ptr<Audio::Stream> MixerAudio::play(const std::string& file, float volume, bool loop) {
    if (!open()) return std::make_unique<SilentStream>();

    const std::filesystem::path path = assets_ / file;
    std::error_code reportedByLoading;
    if (music_.expired() && std::filesystem::file_size(path, reportedByLoading) > kLargestShortFile) {
        if (Mix_Music* loaded = Mix_LoadMUS(path.c_str())) {
            const std::shared_ptr<Mix_Music> music(loaded, Mix_FreeMusic);
            music_ = music;
            return std::make_unique<MusicStream>(music, volume, loop);
        }
        reportUnreadable(file);
    } else if (const auto channel = playOnChannel(file, volume, loop)) {
        return std::make_unique<ChannelStream>(*this, *channel);
    }
    return std::make_unique<SilentStream>();
}

std::optional<int> MixerAudio::playOnChannel(const std::string& file, float volume, bool loop) {
    const auto chunk = decode(file);
    if (!chunk) return std::nullopt;
    const int channel = freeChannel();
    channels_[channel].chunk = chunk;
    Mix_Volume(channel, toMixerVolume(volume));
    Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0);
    return channel;
}

int MixerAudio::freeChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!channels_[channel].held && !Mix_Playing(channel)) return channel;
    }
    channels_.emplace_back();
    Mix_AllocateChannels(count + 1);
    return count;
}

std::shared_ptr<Mix_Chunk> MixerAudio::decode(const std::string& file) {
    if (auto known = chunks_.find(file)) return known;
    Mix_Chunk* loaded = Mix_LoadWAV((assets_ / file).c_str());
    if (!loaded) {
        reportUnreadable(file);
        return nullptr;
    }
    const std::shared_ptr<Mix_Chunk> chunk(loaded, Mix_FreeChunk);
    chunks_.insert(file, chunk, chunk->alen);
    return chunk;
}

void MixerAudio::reportUnreadable(const std::string& file) {
    if (unreadable_.insert(file).second) logError("sound '" + file + "': " + Mix_GetError());
}

}  // namespace doors
