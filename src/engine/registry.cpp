/*
 * Looks a class name up in a map of factories and returns a new component, marked with its class
 * name and, through create, with its object.
 */
#include "engine/registry.h"

namespace doors {

std::unique_ptr<Component> Registry::construct(const std::string& className) const {
    const auto found = factories_.find(className);
    if (found == factories_.end()) return nullptr;
    auto component = found->second();
    // Points at the map's own key, not at the caller's string, which may go sooner. Map keys stay
    // in place when others are added.
    component->className_ = &found->first;
    return component;
}

std::unique_ptr<Component> Registry::create(const std::string& className, SceneObject& owner) const {
    auto component = construct(className);
    if (component) component->object_ = &owner;
    return component;
}

std::unique_ptr<const Component> Registry::sample(const std::string& className) const {
    return construct(className);
}

std::vector<std::string> Registry::classNames() const {
    std::vector<std::string> names;
    for (const auto& entry : factories_) names.push_back(entry.first);
    return names;
}

}  // namespace doors
