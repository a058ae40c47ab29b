/*
 * Toggles a named picture at a fixed interval, looking it up anew each time, so the object may be
 * missing for a while.
 */
#include "shell/effects/blinker.h"

#include "engine/widgets/picture.h"

namespace doors {

Blinker::Blinker(std::string pictureName, float interval, When when)
    : pictureName_(std::move(pictureName)), interval_(interval), when_(when) {
    field("interval", interval_);
}

void Blinker::onStart() {
    nextTime_ = world().schedule().now();
}

void Blinker::onUpdate() {
    if (world().schedule().now() <= nextTime_) return;
    if (when_ == When::Offline && !globalFlags_->get(global_flag::kOffline)) return;
    const SceneObject* target = world().findObject(pictureName_);
    Picture* picture = target ? target->find<Picture>() : nullptr;
    if (!picture) return;
    picture->setEnabled(!picture->enabled());
    // Counts from the due time, not from now, so late frames add no drift: at 0.5 seconds, a
    // toggle due at 2.0 but run at 2.1 is followed by one due at 2.5.
    nextTime_ += interval_;
}

}  // namespace doors
