#pragma once

#include "engine/widgets/picture.h"
#include "engine/widgets/text.h"
#include "shell/share/share_sheet.h"

namespace doors {

/// The desktop's share sheet, drawn in the game's window. It can open the picture or copy the text.
class WindowShareSheet : public ShareSheet {
public:
    WindowShareSheet();

    void open(const ShareRequest& request) override;

private:
    Ref<SceneObject> sheet_;
    Ref<Picture> picture_;
    Ref<Text> subject_;
    Ref<Text> text_;
    ShareRequest request_;
};

}  // namespace doors
