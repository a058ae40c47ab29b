/*
 * Turns scene data into typed field values and checks them while the scene is being built, so that
 * a wrong name fails then and not when a player first uses a control. Words for choices are
 * matched against fixed lists, and sprites against the drawing that they name. Calls and
 * references are resolved through findObject and findComponent, which look at the owner and in the
 * scene's index. That index must therefore already hold the objects and components that a field
 * may name. Data::fail reports each mistake at the data that caused it.
 */
#include "engine/binder.h"

#include "engine/world.h"

namespace doors {
namespace {

// The position of the word becomes the enum's value, so the list must follow the order of the
// enumerators: "centre" is at 1 and becomes the value 1.
template <class Enum>
Enum readChoice(const Data& data, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, data.text());
    if (found == names.end()) data.fail("unknown choice '" + data.text() + "'");
    return static_cast<Enum>(found - names.begin());
}

// A null entry marks a name that is used more than once. It is refused with a message of its own,
// so no reference is settled by chance.
template <class Index>
auto& findOnly(const Index& index, const Data& where, const std::string& kind, const std::string& name) {
    const auto found = index.find(name);
    if (found == index.end()) where.fail("this scene has no " + kind + " '" + name + "'");
    if (!found->second) where.fail("this scene has more than one " + kind + " '" + name + "'");
    return *found->second;
}

Component* findOn(const SceneObject& object, std::string_view className) {
    for (const auto& component : object.components()) {
        if (component->className() == className) return component.get();
    }
    return nullptr;
}

}  // namespace

void Binder::read(const Data& data, Align& value) const {
    value = readChoice<Align>(data, {"left", "centre", "right"});
}

void Binder::read(const Data& data, VerticalAlign& value) const {
    value = readChoice<VerticalAlign>(data, {"top", "middle", "bottom"});
}

void Binder::read(const Data& data, Sprite& value) const {
    // Clears what the field held before, since the default layers below are appended.
    value = {};
    bool layersGiven = false;
    if (data.isMap()) {
        data.allowOnly({"file", "layers", "camera"});
        value.file = data.require("file").text();
        // Remembers that layers were given even if the list is empty. An empty list then stays
        // empty, while a missing one gets the default layers.
        layersGiven = data.has("layers");
        read(data["layers"], value.layers);
        if (data["camera"]) value.camera = data["camera"].toRect();
    } else {
        // "door.svg#open" gives the file "door.svg" and the layer "open". Without a '#', substr
        // takes the whole text as the file.
        const auto hash = data.text().find('#');
        value.file = data.text().substr(0, hash);
        layersGiven = hash != std::string::npos;
        if (layersGiven) value.layers = {data.text().substr(hash + 1)};
    }

    const auto info = inspectDrawing(owner_.world().platform().graphics, value.file, data);
    // Without a camera, the sprite shows the full bounds of the drawing.
    if (value.camera.empty()) value.camera = info->bounds;
    for (const std::string& id : value.layers) {
        if (std::ranges::count(info->layers, id, &DrawingInfo::Layer::id) == 0) {
            data.fail(value.file + " has no layer '" + id + "'");
        }
    }
    if (layersGiven) return;
    // Nothing was said about layers, so every layer that is not a state is taken, in the drawing's
    // order.
    for (const auto& layer : info->layers) {
        if (!layer.state) value.layers.push_back(layer.id);
    }
}

void Binder::read(const Data& data, Call& value) const {
    const std::string& text = data.text();
    if (text.starts_with("show ") || text.starts_with("hide ")) {
        // Both prefixes are five characters long with their space, so one offset serves for both.
        value.object = &findObject(data, text.substr(5));
        value.show = text.starts_with("show ");
        value.label = text;
        return;
    }
    // Splits at the last dot: "Hall/Door.Open" gives the path "Hall/Door" and the method "Open".
    // The label drops the object and becomes "Door.Open".
    const auto dot = text.rfind('.');
    if (dot == std::string::npos) data.fail("expected Class.Method, not '" + text + "'");
    Component& target = findComponent(data, text.substr(0, dot));
    value.component = &target;
    value.method = text.substr(dot + 1);
    value.label = target.className() + "." + value.method;
    // Looks the method up now, so a misspelt or private one stops the scene from being built.
    const Component::Method* method = target.findMethod(value.method);
    if (!method || !method->isPublic) {
        data.fail(target.className() + " has no public method '" + value.method + "'");
    }
}

void Binder::read(const Data& data, Condition& value) const {
    data.allowOnly({"with", "without"});
    read(data["with"], value.with);
    read(data["without"], value.without);
}

SceneObject& Binder::findObject(const Data& where, const std::string& name) const {
    // "self" is tested first, so an object of that name in the scene cannot be reached by it.
    return name == "self" ? owner_ : findOnly(index_.objects, where, "object", name);
}

Component& Binder::findComponent(const Data& where, const std::string& path) const {
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        // The owner's own component wins, even if the class occurs several times in the scene,
        // where findOnly would refuse the bare name.
        Component* own = findOn(owner_, path);
        return own ? *own : findOnly(index_.components, where, "component", path);
    }
    // The part before the slash goes through findObject, so "self/Class" works too and looks only
    // at the owner.
    Component* named = findOn(findObject(where, path.substr(0, slash)), path.substr(slash + 1));
    if (!named) where.fail("this scene has no component '" + path + "'");
    return *named;
}

std::shared_ptr<const DrawingInfo> inspectDrawing(Graphics& graphics, const std::string& file,
                                                  const Data& where) {
    try {
        return graphics.inspect(file);
    } catch (const std::runtime_error& error) {
        where.fail("picture '" + file + "': " + error.what());
    }
}

}  // namespace doors
