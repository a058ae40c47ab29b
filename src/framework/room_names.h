/*
 * Holds the inclusive range of room numbers and builds the names of a room's classes and keys.
 */
#pragma once

#include <string>

namespace doors {

inline constexpr int kFirstRoom = 16;
inline constexpr int kLastRoom = 30;

/// ("MovesNo", 16) is "MovesNo16".
inline std::string roomClass(const std::string& role, int room) {
    return role + std::to_string(room);
}

/// (16, "title") is "no16title".
inline std::string roomName(int room, const std::string& suffix) {
    return "no" + std::to_string(room) + suffix;
}

// Registration and RuleComponent both use this, so their names agree: 16 gives no16FlagManager.
inline std::string flagStoreClass(int room) {
    return roomName(room, "FlagManager");
}

}  // namespace doors
