#pragma once

#include <mutex>

namespace doors {

/// SDL starts its parts one thread at a time. The window opens while the first scene is being set up on
/// another thread, and that scene may already ask for sound.
inline std::mutex& sdlStartLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace doors
