/*
 * Takes a component through its life and leads calls by name to the methods that its constructor
 * declared. Creation, enabling and destruction all pass through refreshRunning, the one place that
 * changes `running_` and calls onEnable or onDisable. Delayed calls, routines and actions at the
 * end of a frame are handed to the world's schedule along with the component they belong to.
 */
#include "engine/component.h"

#include "engine/world.h"

namespace doors {

const Platform& Component::platform() const {
    return world().platform();
}

void Component::setEnabled(bool enabled) {
    world().change(enabled_, enabled);
    refreshRunning();
}

void Component::create() {
    if (!alive()) return;
    // Set before onCreate, so a component that enables or disables itself there already gets its
    // onEnable or onDisable.
    created_ = true;
    guarded([this] { onCreate(); });
    refreshRunning();
}

void Component::refreshRunning() {
    const bool running = created_ && alive() && enabled_ && object_->activeInScene();
    if (running == running_) return;
    // Changed before the hook runs, so a nested refresh in the same state returns above instead of
    // calling the hook again.
    running_ = running;
    // Only a component that has not had its onStart yet is reported; later switches on and off do
    // not start it again.
    if (running && !started_) world().noteStartable();
    guarded([&] { running ? onEnable() : onDisable(); });
}

void Component::destroy() {
    if (!alive()) return;
    // Switched off while still alive, so that onDisable runs before the component is marked as
    // destroyed.
    setEnabled(false);
    markDestroyed();
    world().noteDestruction();
}

const Component::Field* Component::findField(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

const Component::Method* Component::findMethod(std::string_view name) const {
    const auto found = methods_.find(name);
    return found == methods_.end() ? nullptr : &found->second;
}

const Component::Method& Component::requireMethod(std::string_view name) const {
    const Method* found = findMethod(name);
    if (!found) throw OperationError(className() + " has no method '" + std::string(name) + "'");
    return *found;
}

void Component::privateMethod(std::string name, std::function<void()> body) {
    // The false makes it private, which is what Binder checks when a control names a method.
    methods_[std::move(name)] = {[body = std::move(body)](float) { body(); }, false};
}

void Component::call(std::string_view name, float argument) {
    // A destroyed component ignores the call. The lookup is inside the guard, so an unknown name
    // is logged like an error in the method itself.
    if (alive()) guarded([&] { requireMethod(name).run(argument); });
}

void Component::callLater(std::string_view name, float delay) {
    // Looked up at once, so an unknown name throws here and not after the delay. The lambda keeps
    // a reference into `methods_`, which stays valid when methods are added, as a map does not
    // move its entries; a method must not be erased.
    const Method& target = requireMethod(name);
    world().schedule().callLater(*this, delay, [&target] { target.run(0); });
}

void Component::startRoutine(std::function<bool()> step) {
    world().schedule().startRoutine(*this, std::move(step));
}

void Component::atEndOfFrame(std::function<void()> action) {
    world().schedule().atEndOfFrame(*this, std::move(action));
}

}  // namespace doors
