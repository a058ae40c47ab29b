/*
 * Keeps the tree of scene objects and passes activity and destruction down it. Changes to what is
 * shown are reported to the World. Destruction has two stages: destroy marks a subtree, and
 * freeDestroyed later releases the memory, so that code still running in a destroyed object does
 * not lose it.
 */
#include "engine/scene_object.h"

#include "engine/component.h"
#include "engine/world.h"

namespace doors {

bool Condition::holds() const {
    // A destroyed or unset object counts as inactive: it breaks "with" but satisfies "without".
    // Two empty lists hold.
    const auto isActive = [](const Ref<SceneObject>& object) { return object && object->active(); };
    return std::ranges::all_of(with, isActive) && std::ranges::none_of(without, isActive);
}

SceneObject::SceneObject(World& world, SceneObject* parent, std::string name)
    : world_(world), parent_(parent), name_(std::move(name)) {}

// Defined here because the header only declares Component, and deleting one needs its full
// definition.
SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    world_.markChanged();
    refreshActive();
}

void SceneObject::refreshActive() {
    // Set before going down, as each child works from its parent's new value.
    activeInScene_ = active_ && (!parent_ || parent_->activeInScene_);
    // By index: a component may add others when it is enabled.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshRunning();
    for (const auto& child : children_) child->refreshActive();
}

void SceneObject::setPosition(Vec2 position) {
    world_.change(position_, position);
}

void SceneObject::setRotation(float degrees) {
    world_.change(rotation_, degrees);
}

void SceneObject::setSink(float distance) {
    world_.change(sink_, distance);
}

Rect SceneObject::boxOnCanvas() const {
    Vec2 moved;
    for (const SceneObject* object = this; object; object = object->parent_)
        moved = moved + object->position_;
    // Positions count y upwards and the canvas downwards, hence the minus. An object at (10, 20)
    // in a parent at (5, 0) has its rect moved by (15, -20).
    return rect_.moved({moved.x, -moved.y});
}

Component& SceneObject::add(const std::string& className) {
    auto created = world_.registry().create(className, *this);
    if (!created) throw OperationError("unknown class '" + className + "'");
    Component& component = *components_.emplace_back(std::move(created));
    // By the time create runs, the component is already in this object's list and known to the
    // World.
    world_.enrol(component);
    component.create();
    return component;
}

void SceneObject::keepAcrossScenes() {
    if (parent_) return parent_->keepAcrossScenes();
    world_.change(kept_, true);
}

void SceneObject::destroy() {
    if (!alive()) return;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->destroy();
    for (const auto& child : children_) child->destroy();
    // Comes last, so components and children are destroyed while this object still counts as
    // alive.
    markDestroyed();
    world_.noteDestruction();
}

void SceneObject::freeDestroyed() {
    std::erase_if(components_, [](const auto& component) { return !component->alive(); });
    // A dead child takes its whole subtree with it; only living ones are searched further.
    std::erase_if(children_, [](const auto& child) { return !child->alive(); });
    for (const auto& child : children_) child->freeDestroyed();
}

}  // namespace doors
