#pragma once

#include "framework/notices.h"
#include "shell/share/share_sheet.h"

namespace doors {

class ScreenshotShare : public Component {
protected:
    /// Captures this frame once it is drawn and opens the share sheet, or tells the player that it failed.
    void TakeSSAndShare();

private:
    Singleton<ShareSheet> sheet_{*this};
    Singleton<Notices> notices_{*this};
};

/// `Share`: slides a room's menu out of the picture first.
class RoomShare : public ScreenshotShare {
public:
    RoomShare();

private:
    void GoShare();

    Ref<SceneObject> menu_;
};

/// `ShareTitel`: shares the title screen as it is.
class TitleShare : public ScreenshotShare {
public:
    TitleShare();
};

}  // namespace doors
