#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace doors {

/// The component classes that scenes can name.
class Registry {
public:
    /// Registers T under `className`. The arguments are copied and given to every new T, so one C++ class
    /// can serve under many names with different data; pass a table with std::cref.
    template <class T, class... Args>
    void add(std::string className, Args... args) {
        factories_[std::move(className)] = [args...] { return std::make_unique<T>(args...); };
    }

    /// Null for an unknown class.
    std::unique_ptr<Component> create(const std::string& className, SceneObject& owner) const;
    /// An instance on no object, good only for reading off the class's fields and methods.
    std::unique_ptr<const Component> sample(const std::string& className) const;
    std::vector<std::string> classNames() const;

private:
    std::unique_ptr<Component> construct(const std::string& className) const;

    std::map<std::string, std::function<std::unique_ptr<Component>()>> factories_;
};

}  // namespace doors
