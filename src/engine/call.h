#pragma once

#include <string>
#include <vector>

#include "engine/ref.h"

namespace doors {

class Component;
class SceneObject;

/// One thing that a control does: call a public method, or show or hide an object.
struct Call {
    Ref<Component> component;
    std::string method;
    Ref<SceneObject> object;
    bool show = false;
    /// "Class.Method", "show Name" or "hide Name".
    std::string label;

    /// Does nothing if the target is gone.
    void run(float argument = 0) const;
};

using Calls = std::vector<Call>;

}  // namespace doors
