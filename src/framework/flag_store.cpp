/*
 * Keeps numbered flags in memory and copies them to and from the platform's preferences. A save
 * takes a snapshot of the flags and writes it; if the write fails, the snapshot stays in pending_,
 * and the update and quit handlers try it again. A load first tries to write that snapshot, then
 * reads every key. Both directions record the outcome in trouble_, which picks the notice for the
 * player and decides whether closing has to wait.
 */
#include "framework/flag_store.h"

#include <set>

namespace doors {

void FlagStore::Flags::read(const Binder&, const Data& data) {
    if (data.toInt() < 0) data.fail("expected the number of flags");
    values.assign(data.toInt(), false);
}

FlagStore::FlagStore(std::string keyPrefix, int size, int firstShared)
    : keyPrefix_(std::move(keyPrefix)), firstShared_(firstShared), flags_{std::vector<bool>(size)} {
    field("flags", flags_);
    method("ResetFlags", [this] { ResetFlags(); });
}

std::size_t FlagStore::indexOf(int flag) const {
    if (flag < 0 || flag >= size())
        throw OperationError(className() + " has no flag " + std::to_string(flag));
    return flag;
}

bool FlagStore::get(int flag) const {
    const bool value = flags_.values[indexOf(flag)];
    if (watcher_) watcher_->onRead(flag, value);
    return value;
}

void FlagStore::set(int flag, bool value) {
    flags_.values[indexOf(flag)] = value;
    if (watcher_) watcher_->onWrite(flag, value);
}

void FlagStore::ResetFlags() {
    // The length stays. stored_ is left alone, so the next save can still clear a shared flag that
    // this copy knew to be set.
    flags_.values.assign(size(), false);
    unread_ = false;
}

std::string FlagStore::keyOf(int flag) const {
    const std::string digits = std::to_string(flag);
    // Flag 7 with the prefix gd gives gd007. The size is compared first because 3 - digits.size()
    // is unsigned and would wrap for four digits.
    return keyPrefix_ + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

FlagStore::Save FlagStore::saveOfNow() const {
    Save save{flags_.values, {}, {}};
    for (int flag = 0; flag < size(); ++flag) {
        save.entries.emplace_back(keyOf(flag), flags_.values[flag] ? 1 : 0);
        // stored_ is empty until the first load or save and must not be indexed then. With
        // firstShared_ at 11, flag 12 goes into keptIfSet unless stored_ has it set; flag 3 does
        // not.
        const bool wasSet = !stored_.empty() && stored_[flag];
        if (flag >= firstShared_ && !wasSet) save.keptIfSet.insert(save.entries.back().first);
    }
    return save;
}

bool FlagStore::write(const Save& save, bool waits) {
    const bool written = platform().preferences.write(save.entries, save.keptIfSet, waits);
    trouble_ = platform().preferences.trouble();
    if (!written) return false;
    stored_ = save.values;
    // In a retry, save refers to the content of pending_, so it must not be used after this line.
    pending_.reset();
    // An earlier failure has passed, and its notice would now contradict the save.
    guarded([this] {
        for (const Notice notice : {Notice::SaveFailed, Notice::CannotSave, Notice::SavesDamagedKept})
            notices_->hide(notice);
    });
    return true;
}

void FlagStore::tell(Notice otherwise) {
    const Notice notice = trouble_ == StoreTrouble::Unusable  ? Notice::CannotSave
                          : trouble_ == StoreTrouble::Damaged ? Notice::SavesDamagedKept
                                                              : otherwise;
    guarded([&] { notices_->show(notice); });
}

bool FlagStore::save() {
    if (unread_) {
        logError(className() + " is not saved, as its saves could not be read");
    } else if (Save save = saveOfNow(); !write(save, true)) {
        pending_ = std::move(save);
        lastTry_ = world().schedule().now();
    } else {
        return true;
    }
    tell(Notice::SaveFailed);
    return false;
}

void FlagStore::onUpdate() {
    constexpr double kSecondsBetweenTries = 2;
    constexpr double kSecondsBetweenTriesWhileClosing = 0.25;
    if (!pending_) return;
    const bool closing = world().quitRequested();
    const double now = world().schedule().now();
    // After a try at 10 the next is due at 12, or at 10.25 while closing.
    if (now < lastTry_ + (closing ? kSecondsBetweenTriesWhileClosing : kSecondsBetweenTries)) return;
    lastTry_ = now;
    tryAgain(closing);
}

void FlagStore::onQuitRequest() {
    if (pending_) tryAgain(true);
}

void FlagStore::tryAgain(bool closing) {
    // A try does not wait for a lock, so that the game goes on meanwhile.
    if (!write(*pending_, false) && closing && holdsQuit())
        guarded([this] { notices_->show(Notice::SavingBeforeClosing); });
}

bool FlagStore::holdsQuit() const {
    // Trouble other than a lock does not hold the game back.
    return pending_ && trouble_ == StoreTrouble::Locked;
}

bool FlagStore::mayBeReadSoon() const {
    return unread_ && (trouble_ == StoreTrouble::Locked || trouble_ == StoreTrouble::Failed);
}

bool FlagStore::load() {
    // The result can be ignored: if the write fails, pending_ keeps its values, and they replace
    // the loaded ones below.
    if (pending_) write(*pending_, true);
    std::vector<std::string> keys;
    for (int flag = 0; flag < size(); ++flag) keys.push_back(keyOf(flag));
    const auto values = platform().preferences.read(keys);
    trouble_ = platform().preferences.trouble();
    unread_ = !values;
    if (unread_) {
        tell(Notice::SavesUnreadable);
        return false;
    }
    if (trouble_ == StoreTrouble::Damaged) tell(Notice::SavesDamagedKept);
    for (int flag = 0; flag < size(); ++flag) flags_.values[flag] = (*values)[flag] != 0;
    // Taken before the pending values go in, so that stored_ shows what was read and not what
    // still waits.
    stored_ = flags_.values;
    // What waits to be saved is the latest save.
    if (pending_) flags_.values = pending_->values;
    return true;
}

}  // namespace doors
