#pragma once

#include <vector>

#include "engine/widgets/audio_source.h"
#include "framework/singleton.h"

namespace doors {

/// Sounds that keep one role everywhere.
namespace sound_number {
inline constexpr int kSaveDone = 0;
inline constexpr int kButtonTap = 8;
}  // namespace sound_number

/// Plays the sound effects, which the whole game knows only by number.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    static constexpr const char* kClassName = "AudioManager";

    AudioManager();

    /// Plays a sound once, over whatever is sounding. A number outside the list ends the running operation.
    void PlaySE(int soundNumber);

    /// Tells `listener` of each sound played from now on.
    void listen(std::function<void(int)> listener) { listener_ = std::move(listener); }

private:
    void onCreate() override;

    Ref<AudioSource> source_;
    /// The folder of the clips, each named by its number: 007-lock-rattle.ogg.
    std::string folder_;
    int clipCount_ = 0;
    bool on_ = true;
    std::vector<std::string> clips_;
    std::function<void(int)> listener_;
};

/// Lets a button play the sound that the scene gives it.
class SoundButton : public Component {
public:
    explicit SoundButton(const std::string& methodName);

private:
    int soundNumber_ = 0;
    Singleton<AudioManager> audio_{*this};
};

}  // namespace doors
