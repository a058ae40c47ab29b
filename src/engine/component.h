#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/binder.h"
#include "engine/draw_list.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace doors {

struct Platform;

/// A behaviour on a scene object. A subclass names its fields and methods in its constructor; the
/// scene then fills the fields in, and buttons and delayed calls reach the methods by name.
class Component : public Destructible {
public:
    struct Field {
        std::string name;
        bool required = false;
        std::function<void(const Binder&, const Data&)> read;
        /// Set for a field that holds one scene object.
        const Ref<SceneObject>* object = nullptr;
    };
    struct Method {
        /// The argument is a slider's or dropdown's value; most methods ignore it.
        std::function<void(float)> run;
        /// Whether a control may call it.
        bool isPublic = true;
    };
    using Methods = std::map<std::string, Method, std::less<>>;

    virtual ~Component() = default;

    const std::string& className() const { return *className_; }
    SceneObject& object() const { return *object_; }
    World& world() const { return object_->world(); }
    const Platform& platform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Alive, enabled and on an active object.
    bool running() const { return running_; }
    /// Removes the component with its delayed calls and routines. Its object stays.
    void destroy();

    const std::vector<Field>& fields() const { return fields_; }
    const Field* findField(std::string_view name) const;
    const Methods& methods() const { return methods_; }
    const Method* findMethod(std::string_view name) const;

    /// Runs a method now. An OperationError in it is logged, and ends only that method.
    void call(std::string_view name, float argument = 0);
    /// Runs a method after `delay` seconds of game time. Calls never merge or cancel each other.
    void callLater(std::string_view name, float delay);
    /// Runs `step` now and then once a frame, after the updates, until it returns false.
    void startRoutine(std::function<bool()> step);
    /// Runs `action` once this frame has been drawn.
    void atEndOfFrame(std::function<void()> action);

protected:
    Component() = default;

    /// Declares a public field. The scene must fill in references to objects and components.
    template <class T>
    void field(std::string name, T& value) {
        declareField(std::move(name), value, kIsRef<T>);
    }
    template <class T>
    void optionalField(std::string name, T& value) {
        declareField(std::move(name), value, false);
    }

    /// Declares a public method, which takes nothing or one float.
    template <class Body>
    void method(std::string name, Body body) {
        if constexpr (std::is_invocable_v<Body>) {
            methods_[std::move(name)] = {[body](float) { body(); }};
        } else {
            methods_[std::move(name)] = {std::move(body)};
        }
    }
    /// Declares a method that delayed calls can name, but controls cannot.
    void privateMethod(std::string name, std::function<void()> body);

    /// Checks the fields as a whole before the scene goes live. Throws std::invalid_argument to refuse it.
    virtual void validate() const {}
    /// The whole scene exists, and nothing in it has started yet.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    /// Not to be called by overrides: it is how the world learns that there is nothing to do each frame.
    virtual void onUpdate() { updates_ = false; }
    /// Runs only when the picture has changed: see World::markChanged.
    virtual void onDraw(Painter&) {}
    /// Draws over all objects; the painter's box is the canvas.
    virtual void onOverlay(Painter&) {}
    virtual void onPause(bool /*pausing*/) {}
    /// The player asks to leave; see World::requestQuit.
    virtual void onQuitRequest() {}
    /// Whether the game must not end yet, as while progress waits to be saved.
    virtual bool holdsQuit() const { return false; }

private:
    friend class Registry;
    friend class SceneBuilder;
    friend class SceneObject;
    friend class World;

    template <class T>
    static constexpr bool kIsRef = requires(T value) {
        value.get();
    };

    template <class T>
    void declareField(std::string name, T& value, bool required) {
        Field declared{std::move(name), required,
                       [&value](const Binder& binder, const Data& data) { binder.read(data, value); }};
        if constexpr (std::is_same_v<T, Ref<SceneObject>>) declared.object = &value;
        fields_.push_back(std::move(declared));
    }

    const Method& requireMethod(std::string_view name) const;
    void create();
    void refreshRunning();

    const std::string* className_ = nullptr;
    SceneObject* object_ = nullptr;
    std::vector<Field> fields_;
    Methods methods_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
};

/// A component that takes the taps within its object's rect. By itself it only shields what lies under it.
class Control : public Component {
public:
    /// Points are on the canvas. Drags and the release go to the control that took the press.
    virtual void onPress(Vec2) {}
    virtual void onDrag(Vec2) {}
    /// `inside` is false if the pointer has left the control, or the press was cancelled.
    virtual void onRelease(Vec2, bool /*inside*/) {}
    /// Wheel notches; positive is away from the user.
    virtual void onScroll(float) {}
};

}  // namespace doors
