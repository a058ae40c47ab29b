#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/call.h"
#include "engine/data.h"
#include "engine/platform.h"
#include "engine/scene_object.h"

namespace doors {

/// The objects and components of a scene that is being built. A name used more than once maps to null.
struct SceneIndex {
    std::map<std::string, SceneObject*, std::less<>> objects;
    std::map<std::string, Component*, std::less<>> components;
};

/// Turns scene data into the field values of one object's components. Each type that a field can have
/// has a `read`, which throws a DataError if the data is wrong or names something unknown.
class Binder {
public:
    Binder(const SceneIndex& index, SceneObject& owner) : index_(index), owner_(owner) {}

    void read(const Data& data, bool& value) const { value = data.toBool(); }
    void read(const Data& data, int& value) const { value = data.toInt(); }
    void read(const Data& data, float& value) const { value = data.toFloat(); }
    void read(const Data& data, std::string& value) const { value = data.text(); }
    void read(const Data& data, Color& value) const { value = data.toColor(); }
    void read(const Data& data, Rect& value) const { value = data.toRect(); }
    void read(const Data& data, Data& value) const { value = data; }
    /// left, centre or right; top, middle or bottom.
    void read(const Data& data, Align& value) const;
    void read(const Data& data, VerticalAlign& value) const;
    /// "file", "file#layer" or {file, layers, camera}. Without layers, those that are not states.
    void read(const Data& data, Sprite& value) const;
    /// "Class.Method", "Object/Class.Method", "show Object" or "hide Object". A bare class means the one
    /// on the owner, or else the only one in the scene.
    void read(const Data& data, Call& value) const;
    /// {with: [objects], without: [objects]}.
    void read(const Data& data, Condition& value) const;

    /// An object's name, or "self".
    void read(const Data& data, Ref<SceneObject>& value) const { value = &findObject(data, data.text()); }

    /// The name of the object that has the component.
    template <class T>
    void read(const Data& data, Ref<T>& value) const {
        value = findObject(data, data.text()).find<T>();
        if (!value) data.fail("'" + data.text() + "' lacks the component that this field needs");
    }

    template <class T>
    void read(const Data& data, std::vector<T>& values) const {
        values.clear();
        for (const Data& item : data.items()) read(item, values.emplace_back());
    }

    template <class T>
    void read(const Data& data, std::map<std::string, T>& values) const {
        for (const auto& [key, item] : data.entries()) read(item, values[key]);
    }

    /// For a type that reads itself with a member `void read(const Binder&, const Data&)`.
    template <class T>
    auto read(const Data& data, T& value) const -> decltype(value.read(*this, data)) {
        value.read(*this, data);
    }

private:
    SceneObject& findObject(const Data& where, const std::string& name) const;
    Component& findComponent(const Data& where, const std::string& path) const;

    const SceneIndex& index_;
    SceneObject& owner_;
};

/// Graphics::inspect, with a failure blamed on the data that named the file.
std::shared_ptr<const DrawingInfo> inspectDrawing(Graphics& graphics, const std::string& file,
                                                  const Data& where);

}  // namespace doors
