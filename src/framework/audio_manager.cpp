/*
 * Maps sound numbers to clip files: onCreate builds the list once, and PlaySE, which SoundButton
 * calls, looks a number up in it.
 */
#include "framework/audio_manager.h"

#include <charconv>

namespace doors {

AudioManager::AudioManager() {
    field("AudioSource_SE", source_);
    field("clip", folder_);
    field("clipCount", clipCount_);
    field("se", on_);
}

void AudioManager::onCreate() {
    SingletonComponent::onCreate();
    // A number without a file keeps this name, so that playing it reports a missing clip.
    for (int number = 0; number < clipCount_; ++number)
        clips_.push_back(folder_ + "/" + std::to_string(number));

    // With an error code, a folder that cannot be opened gives no entries instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(platform().assets / folder_, noFolder)) {
        const std::string name = entry.path().filename().string();
        // Starts out of range, and from_chars leaves it so if the name has no leading digits.
        // 007-lock-rattle.ogg gives 7, which is used only if clipCount_ is at least 8.
        std::size_t number = clips_.size();
        std::from_chars(name.data(), name.data() + name.size(), number);
        if (number < clips_.size()) clips_[number] = folder_ + "/" + name;
    }
}

void AudioManager::PlaySE(int soundNumber) {
    // With sound off this returns before the range check, and the listener is not told.
    if (!on_) return;
    if (soundNumber < 0 || soundNumber >= clipCount_) {
        throw OperationError("there is no sound " + std::to_string(soundNumber));
    }
    source_->playOneShot(clips_[soundNumber]);
    if (listener_) listener_(soundNumber);
}

SoundButton::SoundButton(const std::string& methodName) {
    field("noSE", soundNumber_);
    // Reads soundNumber_ when called, since the scene's value is not there yet in the constructor.
    method(methodName, [this] { audio_->PlaySE(soundNumber_); });
}

}  // namespace doors
