#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace doors {

class Component;
class SceneObject;
class World;

/// Lets something show only while some objects are active and others are not.
struct Condition {
    std::vector<Ref<SceneObject>> with;
    std::vector<Ref<SceneObject>> without;

    bool holds() const;
};

/// A node of the scene tree. Later children are drawn over earlier ones and take taps first.
class SceneObject final : public Destructible {
public:
    SceneObject(World& world, SceneObject* parent, std::string name);
    ~SceneObject();

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The object's own switch. It runs and shows only while its ancestors are active too.
    bool active() const { return active_; }
    bool activeInScene() const { return activeInScene_; }
    void setActive(bool active);

    /// Where the object is laid out on the canvas while it and its ancestors are at position (0, 0).
    const Rect& rect() const { return rect_; }
    /// The local position: how far the object and its children are moved from there, y upwards.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    /// Degrees anticlockwise; turns the object's own picture only.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    /// How much lower the object and its children are drawn. They still take taps where they were.
    float sink() const { return sink_; }
    void setSink(float distance);
    /// The rect with all positions applied.
    Rect boxOnCanvas() const;

    /// Whether the children are cut to this object's rect.
    bool clips() const { return clips_; }
    /// While this does not hold, the object and its children neither show nor take taps.
    const Condition& condition() const { return condition_; }

    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            auto* match = dynamic_cast<T*>(component.get());
            if (match && match->alive()) return match;
        }
        return nullptr;
    }
    /// Adds a component of a registered class to a running object.
    Component& add(const std::string& className);

    /// Lets the whole tree that this object is in survive scene loads, drawn over later scenes.
    void keepAcrossScenes();
    bool kept() const { return kept_; }
    void destroy();

private:
    friend class SceneBuilder;
    friend class World;

    void refreshActive();
    void freeDestroyed();

    World& world_;
    SceneObject* parent_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Rect rect_ = kCanvas;
    Vec2 position_;
    float rotation_ = 0;
    float sink_ = 0;
    Condition condition_;
    bool active_ = true;
    bool activeInScene_ = true;
    bool clips_ = false;
    bool kept_ = false;
};

}  // namespace doors
