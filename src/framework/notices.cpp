/*
 * Shows one message object at a time and hides it after six seconds. Showing a notice replaces the
 * current one and restarts the time. The update hides it when its time is over, and also raises
 * SavesDamaged when the preferences count another store set aside.
 */
#include "framework/notices.h"

namespace doors {

Notices::Notices() {
    field("SaveFailed", messages_[static_cast<int>(Notice::SaveFailed)]);
    field("SavesDamaged", messages_[static_cast<int>(Notice::SavesDamaged)]);
    field("SavesUnreadable", messages_[static_cast<int>(Notice::SavesUnreadable)]);
    field("ShareFailed", messages_[static_cast<int>(Notice::ShareFailed)]);
    field("CannotSave", messages_[static_cast<int>(Notice::CannotSave)]);
    field("SavesDamagedKept", messages_[static_cast<int>(Notice::SavesDamagedKept)]);
    field("SavingBeforeClosing", messages_[static_cast<int>(Notice::SavingBeforeClosing)]);
}

void Notices::show(Notice notice) {
    constexpr double kSecondsShown = 6;
    if (showing_) showing_->setActive(false);
    showing_ = messages_[static_cast<int>(notice)];
    showing_->setActive(true);
    hideAt_ = world().schedule().now() + kSecondsShown;
}

void Notices::hide(Notice notice) {
    // Another notice may have replaced this one since, and that one must keep its full time.
    if (!showing_ || showing_.get() != messages_[static_cast<int>(notice)].get()) return;
    showing_->setActive(false);
    showing_ = nullptr;
}

void Notices::onUpdate() {
    // The store is checked when it is first used, and again once it is replaced.
    if (const int times = platform().preferences.timesSetAside(); times > timesToldSetAside_) {
        // Catching up with the count at once gives a single notice even if it rose from 0 to 2
        // between updates.
        timesToldSetAside_ = times;
        show(Notice::SavesDamaged);
    }
    if (!showing_ || world().schedule().now() < hideAt_) return;
    showing_->setActive(false);
    showing_ = nullptr;
}

}  // namespace doors
