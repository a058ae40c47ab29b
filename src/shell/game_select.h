#pragma once

#include "framework/audio_manager.h"
#include "framework/fade_manager.h"
#include "framework/screen_controller.h"

namespace doors {

/// The hub: one button per room, and the marks of the endings reached so far.
class GameSelect : public ScreenController {
public:
    GameSelect();

private:
    struct RoomMarks {
        /// For any of the room's endings.
        Ref<SceneObject> mark;
        /// For all of them; only rooms with several have one.
        Ref<SceneObject> star;
    };

    void onStart() override;
    int countSet(int firstFlag, int lastFlag) const;
    /// Ignores a press that follows the last accepted one too closely.
    void leaveFor(const std::string& scene);

    /// The real time of the last accepted press.
    double buttonTime_ = 0;
    Ref<SceneObject> allClearPanel_;
    Ref<SceneObject> cover_;
    std::map<int, RoomMarks> marks_;
    Singleton<FadeManager> fader_{*this};
    Singleton<AudioManager> audio_{*this};
};

/// `MoveEndALL`: the screen for a player who has reached every ending.
class AllRoomsEnding : public ScreenController {
public:
    AllRoomsEnding();

private:
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
