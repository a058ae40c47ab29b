#pragma once

#include "framework/fade_manager.h"
#include "framework/screen_controller.h"

namespace doors {

/// `MovesTitleNo16` to `MovesTitleNo30`: new game, continue, and back to the game select. It destroys
/// itself on the first press, so that a second one starts no second fade.
class TitleScreen : public ScreenController {
public:
    explicit TitleScreen(int room);

private:
    void onStart() override;
    void NewScene();
    void LoadScene();
    void GameSceneback();

    int room_;
    Ref<SceneObject> cover_;
    Singleton<FlagStore> flags_;
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
