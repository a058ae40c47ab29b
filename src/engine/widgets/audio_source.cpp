/*
 * Holds one stream for the clip, dropped on stop or disable, while one-shots go straight to the
 * platform.
 */
#include "engine/widgets/audio_source.h"

namespace doors {

AudioSource::AudioSource() {
    field("clip", clip_);
    field("volume", volume_);
    field("loop", loop_);
}

void AudioSource::play() {
    if (!playing()) stream_ = platform().audio.play(clip_, volume_, loop_);
}

void AudioSource::playOneShot(const std::string& file) {
    platform().audio.playOnce(file, volume_);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Later plays read volume_ themselves; only the open stream must be told.
    if (stream_) stream_->setVolume(volume_);
}

}  // namespace doors
