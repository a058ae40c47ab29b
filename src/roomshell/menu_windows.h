#pragma once

#include "framework/audio_manager.h"
#include "framework/screen_controller.h"
#include "roomshell/room_traits.h"

namespace doors {

/// `MovesWindowNo16` to `MovesWindowNo30`: slides a room's six windows in and out, saves the room, and
/// opens the menu's links. Where a window stands is its only state.
class MenuWindows : public ScreenController {
public:
    explicit MenuWindows(const RoomTraits& traits);

private:
    struct Window {
        float parking;
        float seconds;
        Ref<SceneObject> panel;
    };

    void declareWindowMethods();
    void declareLinkMethods();
    void onStart() override;
    void open(const Window& window);
    void close(const Window& window);
    void closeAsSeen(const Window& window, int seenFlag);
    void closeWithSavedNotice(const Window& window);
    void Save();

    RoomTraits traits_;
    Window story_;
    Window howTo_;
    Window menu_;
    Window social_;
    Window hints_;
    Window backToTitle_;
    Ref<SceneObject> savedNotice_;
    Singleton<FlagStore> flags_;
    Singleton<AudioManager> audio_{*this};
};

}  // namespace doors
