#pragma once

#include "engine/widgets/audio_source.h"
#include "framework/fade_manager.h"
#include "framework/screen_controller.h"
#include "roomshell/room_traits.h"

namespace doors {

/// `MoveEndNo16` to `MoveEndNo30`: the music, links and ways out of a room's ending scenes. It leaves the
/// room's flags as the ending found them.
class EndingScreen : public ScreenController {
public:
    explicit EndingScreen(const RoomTraits& traits);

private:
    void onStart() override;

    int musicOffFlag_;
    Ref<AudioSource> music_;
    Singleton<FlagStore> flags_;
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
