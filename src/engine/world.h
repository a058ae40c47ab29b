#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "engine/registry.h"
#include "engine/scene_library.h"
#include "engine/schedule.h"

namespace doors {

/// A control and the part of its rect that is on screen.
struct PlacedControl {
    Control* control;
    Rect box;
};

/// The running game: the loaded scene, the objects kept from earlier ones, and the frame loop's steps.
/// Each frame the host passes on input, calls `update`, shows `picture` if it changed, and calls `endFrame`.
class World {
public:
    explicit World(Platform platform);
    ~World();

    const Platform& platform() const { return platform_; }
    Registry& registry() { return registry_; }
    SceneLibrary& scenes() { return scenes_; }
    Schedule& schedule() { return schedule_; }

    /// Replaces the scene at once. A faulty scene logs one error, changes nothing and returns false.
    bool loadScene(const std::string& name);
    /// The same for objects that are already described. Throws DataError.
    void replaceScene(const std::string& name, const Data::List& objects);
    const std::string& sceneName() const { return sceneName_; }

    /// Starts, delayed calls, updates, moves and routines, in that order.
    void update(double seconds);
    void endFrame();
    /// A whole frame for a host that draws nothing.
    void frame(double seconds);

    /// What is on screen. It is rebuilt only after `markChanged`.
    const DrawList& picture();
    /// Goes up whenever `picture` differs from what it was.
    std::uint64_t pictureVersion();
    /// To be called by anything that changes what an onDraw or onOverlay would draw.
    void markChanged() { changed_ = true; }
    /// Assigns a value that is drawn, and marks the picture changed if it is new.
    template <class T>
    void change(T& drawn, const T& value) {
        if (drawn == value) return;
        drawn = value;
        markChanged();
    }

    /// Pointer events, in canvas coordinates.
    void press(Vec2 point);
    void drag(Vec2 point);
    void release(Vec2 point);
    void scroll(Vec2 point, float notches);
    void pressBackKey() { backKeyDown_ = true; }
    /// Whether the back key went down in this frame.
    bool backKeyDown() const { return backKeyDown_; }
    /// The app goes to the background or returns.
    void setPaused(bool paused);
    /// The player asks to leave. True if something must be done first: the host then runs frames until
    /// `holdsQuit` is false, or until the player asks again.
    bool requestQuit();
    bool holdsQuit() const;
    bool quitRequested() const { return quitRequested_; }

    /// The controls on screen, bottom first, covered or not.
    std::vector<PlacedControl> controls() const;
    /// The topmost control there, or null.
    Control* controlAt(Vec2 point) const;

    /// The first active object of that name, or null.
    SceneObject* findObject(std::string_view name) const;
    /// Every named object, active or not, for tools.
    std::map<std::string, SceneObject*> objectsByName() const;
    /// The oldest component of that class on an active object, or null.
    Component* findComponent(std::string_view className) const;
    /// Every component, oldest first. Those destroyed in this frame are still listed.
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class Component;
    friend class SceneObject;

    void enrol(Component& component);
    void noteDestruction();
    /// A component that has not started is now running.
    void noteStartable() { hasStartable_ = true; }
    void startNewComponents();
    void cancelPress();

    Platform platform_;
    Registry registry_;
    SceneLibrary scenes_;
    Schedule schedule_;
    std::string sceneName_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    Ref<Control> pressed_;
    DrawList picture_;
    std::uint64_t pictureVersion_ = 0;
    bool changed_ = true;
    bool hasDestroyed_ = false;
    /// Most components of a scene never start, and walking them every frame would be waste.
    bool hasStartable_ = false;
    bool backKeyDown_ = false;
    bool quitRequested_ = false;
};

}  // namespace doors
