#pragma once

#include <memory>

namespace doors {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a handle of a C library, which `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace doors
