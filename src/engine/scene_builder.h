#pragma once

#include <memory>
#include <vector>

#include "engine/binder.h"

namespace doors {

/// Makes a scene's objects from their description and checks them whole, without running any of them.
class SceneBuilder {
public:
    struct Scene {
        std::vector<std::unique_ptr<SceneObject>> roots;
        /// In the order written.
        std::vector<Component*> components;
    };

    /// Throws DataError.
    static Scene build(World& world, const Data::List& roots);

private:
    explicit SceneBuilder(World& world) : world_(world) {}

    std::unique_ptr<SceneObject> createObject(const Data& data, SceneObject* parent);
    void createComponent(const std::string& className, const Data& fields, SceneObject& object);
    void bind(Component& component, const Data& fields) const;

    World& world_;
    SceneIndex index_;
    std::vector<std::pair<Component*, Data>> components_;
    std::vector<std::pair<SceneObject*, Data>> conditions_;
};

}  // namespace doors
