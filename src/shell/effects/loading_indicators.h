#pragma once

#include "engine/widgets/picture.h"

namespace doors {

/// `FillImageScript`: fills a bar a little every frame.
class BarFiller : public Component {
public:
    BarFiller() { field("image", image_); }

private:
    void onUpdate() override;

    Ref<Picture> image_;
};

/// `load_icon`: turns its object.
class Spinner : public Component {
    void onUpdate() override;

    float rotateAngle_ = 0;
};

/// `nowload`: hides the object named "NowLoading" after a while.
class LoadingLabelTimer : public Component {
public:
    LoadingLabelTimer() { field("Del_time", secondsShown_); }

private:
    void onStart() override;
    void onUpdate() override;

    Ref<SceneObject> loadingImg_;
    float secondsShown_ = 0;
    float time_ = 0;
};

}  // namespace doors
