#pragma once

#include "framework/fade_manager.h"

namespace doors {

/// `Daiarogu`: asks whether to quit when Android's back key is pressed.
class QuitDialog : public Component {
public:
    QuitDialog();

private:
    void onUpdate() override;

    Ref<SceneObject> panel_;
};

/// `TitleDaiarogu`: asks whether to leave for a room's title screen, and goes there.
class TitleDialog : public Component {
public:
    TitleDialog();

private:
    Ref<SceneObject> panel_;
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
