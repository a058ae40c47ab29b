#pragma once

#include <string>

#include "engine/world.h"

namespace doors {

/// Base of the components of which the app keeps one, from the first scene that holds it until it ends.
template <class T>
class SingletonComponent : public Component {
public:
    /// The kept instance. Logs an error and returns null if there is none. A T that is registered
    /// under several names has one instance per name.
    static T* Instance(const World& world, const std::string& className = T::kClassName) {
        auto* instance = dynamic_cast<T*>(world.findComponent(className));
        if (!instance) logError(className + "is nothing");
        return instance;
    }

protected:
    void onCreate() override {
        if (Instance(world(), className()) == this) {
            object().keepAcrossScenes();
        } else {
            discardCopy();
        }
    }

    /// What a later scene's copy does away with.
    virtual void discardCopy() { object().destroy(); }
};

/// A component's way to a singleton. It looks the instance up on first use and again only if that is
/// destroyed. If there is none, the running operation ends.
template <class T>
class Singleton {
public:
    explicit Singleton(const Component& user, std::string className = T::kClassName)
        : user_(user), className_(std::move(className)) {}

    T& operator*() const {
        if (!instance_) instance_ = T::Instance(user_.world(), className_);
        if (!instance_) throw OperationError::alreadyLogged();
        return *instance_;
    }
    T* operator->() const { return &**this; }

private:
    const Component& user_;
    std::string className_;
    mutable Ref<T> instance_;
};

}  // namespace doors
