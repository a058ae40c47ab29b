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
    flags_.values.assign(size(), false);
    unread_ = false;
}

std::string FlagStore::keyOf(int flag) const {
    const std::string digits = std::to_string(flag);
    return keyPrefix_ + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

bool FlagStore::save() {
    Preferences::Entries entries;
    std::set<std::string> keptIfSet;
    for (int flag = 0; flag < size(); ++flag) {
        entries.emplace_back(keyOf(flag), flags_.values[flag] ? 1 : 0);
        const bool wasSet = !stored_.empty() && stored_[flag];
        if (flag >= firstShared_ && !wasSet) keptIfSet.insert(entries.back().first);
    }
    if (unread_) {
        logError(className() + " is not saved, as its saves could not be read");
    } else if (platform().preferences.write(entries, keptIfSet)) {
        stored_ = flags_.values;
        return true;
    }
    guarded([this] { notices_->show(Notice::SaveFailed); });
    return false;
}

bool FlagStore::load() {
    std::vector<std::string> keys;
    for (int flag = 0; flag < size(); ++flag) keys.push_back(keyOf(flag));
    const auto values = platform().preferences.read(keys);
    unread_ = !values;
    if (unread_) {
        guarded([this] { notices_->show(Notice::SavesUnreadable); });
        return false;
    }
    for (int flag = 0; flag < size(); ++flag) flags_.values[flag] = (*values)[flag] != 0;
    stored_ = flags_.values;
    return true;
}

}  // namespace doors
