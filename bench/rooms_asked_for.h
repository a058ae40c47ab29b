#pragma once

#include <string>
#include <vector>

#include "framework/room_names.h"

namespace doors {

/// The rooms on the command line, or else all of them.
inline std::vector<int> roomsAskedFor(int argc, char** argv) {
    std::vector<int> rooms;
    for (int i = 1; i < argc; ++i) rooms.push_back(std::stoi(argv[i]));
    for (int room = kFirstRoom; argc == 1 && room <= kLastRoom; ++room) rooms.push_back(room);
    return rooms;
}

}  // namespace doors
