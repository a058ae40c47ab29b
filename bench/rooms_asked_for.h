#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "framework/room_names.h"

namespace doors {

/// The rooms on the command line, or else all of them. Anything else there ends the program.
inline std::vector<int> roomsAskedFor(int argc, char** argv) {
    std::vector<int> rooms;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        int room = 0;
        const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), room);
        if (fault != std::errc() || end != word.data() + word.size() || room < kFirstRoom ||
            room > kLastRoom) {
            std::fprintf(stderr, "%s: '%s' is not a room from %d to %d\n", argv[0], argv[i], kFirstRoom,
                         kLastRoom);
            std::exit(2);
        }
        rooms.push_back(room);
    }
    for (int room = kFirstRoom; argc == 1 && room <= kLastRoom; ++room) rooms.push_back(room);
    return rooms;
}

}  // namespace doors
