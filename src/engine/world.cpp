/*
 * Keeps the scene's object trees and runs their components through each frame. replaceScene enrols
 * new components, startNewComponents moves them into the update list once they run, and update
 * drives them together with the schedule. Drawing and touch share one tree walk, visitShown, so
 * that stacking order and clipping agree between them. Changes are only flagged as they happen:
 * changed_ makes picture redraw, and hasDestroyed_ makes endFrame drop what has died, so the
 * component lists can be walked safely until then.
 */
#include "engine/world.h"

#include <ranges>
#include <utility>

#include "engine/scene_builder.h"

namespace doors {
namespace {

using Objects = std::vector<std::unique_ptr<SceneObject>>;

enum class Placement { AsDrawn, AsTouched };

/// Calls visit(object, box, clip) for `object` and its descendants that show, back to front.
template <class Visit>
void visitTree(const SceneObject& object, Placement placement, Vec2 offset, Rect clip, Visit& visit) {
    if (!object.alive() || !object.active() || !object.condition().holds()) return;
    // Positions count y upwards and the canvas downwards, so a position of (10, 20) moves the box
    // by (10, -20).
    offset = offset + Vec2{object.position().x, -object.position().y};
    // The sink shifts the drawing, and the children with it, but not the touch areas, so a control
    // does not slip from under the pointer.
    if (placement == Placement::AsDrawn) offset.y += object.sink();
    const Rect box = object.rect().moved(offset);
    visit(object, box, clip);
    // The object itself was visited with its ancestors' clip; its own rect limits only its
    // descendants.
    if (object.clips()) clip = clip.intersection(box);
    if (clip.empty()) return;
    for (const auto& child : object.children()) visitTree(*child, placement, offset, clip, visit);
}

template <class Visit>
void visitShown(const Objects& roots, Placement placement, Visit&& visit) {
    // Two passes, so that kept roots lie over those of the current scene, whatever their order in
    // the list.
    for (const bool kept : {false, true}) {
        for (const auto& root : roots) {
            if (root->kept() == kept) visitTree(*root, placement, {}, kCanvas, visit);
        }
    }
}

// Searches depth first, a parent before its children. An inactive object hides its descendants
// from the search; a failing condition does not.
SceneObject* findActive(const Objects& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (!object->alive() || !object->active()) continue;
        if (object->name() == name) return object.get();
        if (SceneObject* found = findActive(object->children(), name)) return found;
    }
    return nullptr;
}

void collectNamed(const Objects& objects, std::map<std::string, SceneObject*>& named) {
    for (const auto& object : objects) {
        if (!object->alive()) continue;
        // emplace does not overwrite, so of several objects with one name the first in tree order
        // stays.
        if (!object->name().empty()) named.emplace(object->name(), object.get());
        collectNamed(object->children(), named);
    }
}

}  // namespace

// Members are initialised in the order of their declaration: platform_ precedes scenes_, which
// must read the member because the parameter has been moved from.
World::World(Platform platform) : platform_(std::move(platform)), scenes_(platform_.assets) {}

World::~World() = default;

bool World::loadScene(const std::string& name) {
    platform_.graphics.forgetAll();
    try {
        replaceScene(name, scenes_.describe(name));
        return true;
    } catch (const DataError& error) {
        logError(error.what());
        return false;
    }
}

void World::replaceScene(const std::string& name, const Data::List& objects) {
    // Built before the old roots are destroyed, so that a DataError here leaves the current scene
    // in place.
    SceneBuilder::Scene scene = SceneBuilder::build(*this, objects);

    // This must run before the new roots join the list, or it would destroy them too. The old
    // roots stay in roots_ until endFrame.
    for (const auto& root : roots_) {
        if (!root->kept()) root->destroy();
    }
    sceneName_ = name;
    std::ranges::move(scene.roots, std::back_inserter(roots_));
    // All are enrolled before the first is created, so that create can already find the other
    // components of the scene.
    for (Component* component : scene.components) enrol(*component);
    for (Component* component : scene.components) component->create();
    markChanged();
}

void World::enrol(Component& component) {
    components_.push_back(&component);
    unstarted_.push_back(&component);
}

void World::noteDestruction() {
    hasDestroyed_ = true;
    markChanged();
}

// The component lists are walked by index throughout, because what runs may add to them.

void World::startNewComponents() {
    // Cleared before the loop, so that a noteStartable call made during an onStart is kept for the
    // next pass.
    if (!std::exchange(hasStartable_, false)) return;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& component = *unstarted_[i];
        if (!component.running()) continue;
        component.started_ = true;
        updating_.push_back(&component);
        guarded([&] { component.onStart(); });
    }
    // Removed after the walk, since erasing inside it would shift the indexes. Components that are
    // not running yet stay in the list.
    std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
}

void World::update(double seconds) {
    schedule_.advance(seconds);
    // Components started here can have their first onUpdate in this same frame; those started at
    // the end of update wait for the next.
    startNewComponents();
    schedule_.runDelayedCalls();
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        Component& component = *updating_[i];
        if (component.running()) guarded([&] { component.onUpdate(); });
    }
    std::erase_if(updating_, [](const Component* component) { return !component->updates_; });
    schedule_.runMoves();
    schedule_.runRoutines();
    // A routine may have loaded a scene, which must not be drawn before it has started.
    startNewComponents();
}

void World::endFrame() {
    schedule_.runEndOfFrame();
    backKeyDown_ = false;
    if (!std::exchange(hasDestroyed_, false)) return;

    const auto isGone = [](const auto& thing) { return !thing->alive(); };
    // The lists go first: isGone reads through their plain pointers, which would dangle once the
    // objects had been freed.
    for (auto* list : {&components_, &unstarted_, &updating_}) std::erase_if(*list, isGone);
    std::erase_if(roots_, isGone);
    for (const auto& root : roots_) root->freeDestroyed();
}

void World::frame(double seconds) {
    update(seconds);
    endFrame();
}

const DrawList& World::picture() {
    // Reset before drawing, so that a markChanged made during an onDraw leads to another rebuild
    // at the next call.
    if (!std::exchange(changed_, false)) return picture_;

    DrawList list;
    visitShown(roots_, Placement::AsDrawn, [&](const SceneObject& object, const Rect& box, const Rect& clip) {
        Painter painter(list, box, clip);
        if (!painter.onScreen()) return;
        for (const auto& component : object.components()) {
            if (component->running()) guarded([&] { component->onDraw(painter); });
        }
    });
    Painter overlay(list, kCanvas, kCanvas);
    for (Component* component : components_) {
        if (component->running()) guarded([&] { component->onOverlay(overlay); });
    }

    // A value that was changed and changed back causes a rebuild but gives an equal list, and the
    // version stays.
    if (list != picture_) {
        picture_ = std::move(list);
        ++pictureVersion_;
    }
    return picture_;
}

std::uint64_t World::pictureVersion() {
    picture();
    return pictureVersion_;
}

std::vector<PlacedControl> World::controls() const {
    std::vector<PlacedControl> placed;
    visitShown(roots_, Placement::AsTouched,
               [&](const SceneObject& object, const Rect& box, const Rect& clip) {
                   if (!box.overlaps(clip)) return;
                   Control* control = object.find<Control>();
                   // The part cut off by a clipping ancestor takes no touches.
                   if (control && control->running()) placed.push_back({control, box.intersection(clip)});
               });
    return placed;
}

Control* World::controlAt(Vec2 point) const {
    const auto placed = controls();
    for (const auto& [control, box] : std::views::reverse(placed)) {
        if (box.contains(point)) return control;
    }
    return nullptr;
}

void World::press(Vec2 point) {
    // A second press without a release first ends the earlier one as a release outside.
    cancelPress();
    pressed_ = controlAt(point);
    if (pressed_) guarded([&] { pressed_->onPress(point); });
}

void World::drag(Vec2 point) {
    if (pressed_) guarded([&] { pressed_->onDrag(point); });
}

void World::release(Vec2 point) {
    // Emptied before onRelease runs, so that a cancelPress from inside it cannot release the
    // control twice.
    Control* control = std::exchange(pressed_, nullptr).get();
    // Inside means that it is still the topmost control there: another that has come to lie over
    // it makes this false.
    if (control) guarded([&] { control->onRelease(point, controlAt(point) == control); });
}

void World::cancelPress() {
    Control* control = std::exchange(pressed_, nullptr).get();
    if (control) guarded([&] { control->onRelease({}, false); });
}

void World::scroll(Vec2 point, float notches) {
    if (Control* control = controlAt(point)) guarded([&] { control->onScroll(notches); });
}

void World::setPaused(bool paused) {
    cancelPress();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.running()) guarded([&] { component.onPause(paused); });
    }
}

bool World::requestQuit() {
    quitRequested_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.running()) guarded([&] { component.onQuitRequest(); });
    }
    return holdsQuit();
}

bool World::holdsQuit() const {
    return std::ranges::any_of(components_, [](const Component* component) {
        return component->running() && component->holdsQuit();
    });
}

SceneObject* World::findObject(std::string_view name) const {
    return findActive(roots_, name);
}

std::map<std::string, SceneObject*> World::objectsByName() const {
    std::map<std::string, SceneObject*> named;
    collectNamed(roots_, named);
    return named;
}

Component* World::findComponent(std::string_view className) const {
    for (Component* component : components_) {
        if (component->alive() && component->object().activeInScene() &&
            component->className() == className) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace doors
