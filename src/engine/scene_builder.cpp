/*
 * Turns a scene's description into a tree of objects in passes over the whole scene. createObject
 * recurses from each root, enters names and classes in the shared index, and queues components and
 * conditions with their data. Once the tree is complete, build reads the conditions, binds the
 * components' fields and then validates the components. The queues hold plain pointers, while the
 * tree owns what they point to.
 */
#include "engine/scene_builder.h"

#include "engine/world.h"

namespace doors {
namespace {

template <class Index, class T>
void enter(Index& index, const std::string& name, T* value) {
    const auto [place, isNew] = index.emplace(name, value);
    // A second value under one name empties the entry but keeps it, so a shared name stands for
    // neither. A third changes nothing.
    if (!isNew) place->second = nullptr;
}

Rect inset(const Rect& rect, const Data& margins) {
    const auto [left, top, right, bottom] = margins.toRect();
    // For a rect at (0, 0) of 100 by 80, margins of left 10, top 5, right 20 and bottom 15 give
    // (10, 5) and 70 by 60.
    return {rect.x + left, rect.y + top, rect.w - left - right, rect.h - top - bottom};
}

}  // namespace

SceneBuilder::Scene SceneBuilder::build(World& world, const Data::List& roots) {
    SceneBuilder builder(world);
    Scene scene;
    // Fields may point forwards, so everything exists before anything is bound.
    for (const Data& root : roots) scene.roots.push_back(builder.createObject(root, nullptr));
    for (const auto& [object, data] : builder.conditions_) {
        Binder(builder.index_, *object).read(data, object->condition_);
    }
    for (const auto& [component, fields] : builder.components_) builder.bind(*component, fields);
    // A pass of its own, so that validate runs only when all components of the scene have their
    // fields.
    for (const auto& [component, fields] : builder.components_) {
        try {
            component->validate();
        } catch (const std::invalid_argument& error) {
            fields.fail(component->className() + ": " + error.what());
        }
        scene.components.push_back(component);
    }
    return scene;
}

std::unique_ptr<SceneObject> SceneBuilder::createObject(const Data& data, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(world_, parent, data["name"] ? data["name"].text() : "");
    if (!object->name().empty()) enter(index_.objects, object->name(), object.get());
    // The parent's rect is final here, inset included, because children are made last. A root
    // starts from the whole canvas.
    if (parent) object->rect_ = parent->rect_;

    for (const auto& [key, value] : data.entries()) {
        if (key == "active") {
            object->active_ = value.toBool();
        } else if (key == "rect") {
            if (!value.isText() || value.text() != "parent") object->rect_ = value.toRect();
        } else if (key == "position") {
            object->position_ = value.toVec2();
        } else if (key == "rotation") {
            object->rotation_ = value.toFloat();
        } else if (key == "clip") {
            object->clips_ = value.toBool();
        } else if (key == "when") {
            conditions_.emplace_back(object.get(), value);
        } else if (key != "name" && key != "inset" && key != "children") {
            createComponent(key, value, *object);
        }
    }
    // Applied after the loop, so that it works on the final rect wherever "inset" stands among the
    // keys.
    if (data["inset"]) object->rect_ = inset(object->rect_, data["inset"]);
    // Must be set before the children are made, since they read it from their parent.
    object->activeInScene_ = object->active_ && (!parent || parent->activeInScene_);
    for (const Data& child : data["children"].items()) {
        object->children_.push_back(createObject(child, object.get()));
    }
    return object;
}

void SceneBuilder::createComponent(const std::string& className, const Data& fields, SceneObject& object) {
    auto component = world_.registry().create(className, object);
    if (!component) fields.fail("unknown class '" + className + "'");
    enter(index_.components, className, component.get());
    // The pointer stays good when ownership moves on the next line, as the component itself does
    // not move.
    components_.emplace_back(component.get(), fields);
    object.components_.push_back(std::move(component));
}

void SceneBuilder::bind(Component& component, const Data& fields) const {
    const Binder binder(index_, component.object());
    for (const auto& [name, value] : fields.entries()) {
        if (name == "enabled") {
            component.enabled_ = value.toBool();
        } else if (const Component::Field* field = component.findField(name)) {
            field->read(binder, value);
        } else {
            value.fail(component.className() + " has no field '" + name + "'");
        }
    }
    for (const Component::Field& field : component.fields()) {
        // Looks for the key in the description, so a default set by the class does not satisfy a
        // required field.
        if (field.required && !fields.has(field.name)) {
            fields.fail(component.className() + " needs its field '" + field.name + "'");
        }
    }
}

}  // namespace doors
