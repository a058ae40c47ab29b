#pragma once

#include <memory>

#include "engine/log.h"

namespace doors {

/// Something that can be destroyed while others still point at it. Its memory stays until the end of
/// the frame, so it may be destroyed from inside its own methods.
class Destructible {
public:
    Destructible() = default;
    Destructible(const Destructible&) = delete;
    Destructible& operator=(const Destructible&) = delete;

    bool alive() const { return *alive_; }

protected:
    ~Destructible() { markDestroyed(); }
    void markDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to a scene object or component that becomes null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), alive_(target ? target->Destructible::alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Using a target that is gone ends the running operation.
    T& operator*() const {
        if (!get()) throw OperationError("a scene object or component is used after it is gone");
        return *target_;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace doors
