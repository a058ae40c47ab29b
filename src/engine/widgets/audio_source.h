#pragma once

#include "engine/component.h"
#include "engine/platform.h"

namespace doors {

/// Plays its own clip until stopped, and any number of one-shots beside it.
class AudioSource : public Component {
public:
    AudioSource();

    /// Starts the clip, unless it is playing already.
    void play();
    void stop() { stream_.reset(); }
    bool playing() const { return stream_ != nullptr; }
    void playOneShot(const std::string& file);

    float volume() const { return volume_; }
    /// Kept within 0 to 1.
    void setVolume(float volume);

private:
    void onDisable() override { stop(); }

    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    std::unique_ptr<Audio::Stream> stream_;
};

}  // namespace doors
