#include "framework/notices.h"

namespace doors {

Notices::Notices() {
    field("SaveFailed", messages_[static_cast<int>(Notice::SaveFailed)]);
    field("SavesDamaged", messages_[static_cast<int>(Notice::SavesDamaged)]);
    field("ShareFailed", messages_[static_cast<int>(Notice::ShareFailed)]);
}

void Notices::show(Notice notice) {
    constexpr double kSecondsShown = 6;
    if (showing_) showing_->setActive(false);
    showing_ = messages_[static_cast<int>(notice)];
    showing_->setActive(true);
    hideAt_ = world().schedule().now() + kSecondsShown;
}

void Notices::onStart() {
    if (platform().preferences.wasDamaged()) show(Notice::SavesDamaged);
}

void Notices::onUpdate() {
    if (!showing_ || world().schedule().now() < hideAt_) return;
    showing_->setActive(false);
    showing_ = nullptr;
}

}  // namespace doors
