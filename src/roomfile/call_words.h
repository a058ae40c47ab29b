#pragma once

#include <memory>
#include <optional>

#include "framework/room_geometry.h"
#include "roomfile/room_file.h"

namespace doors {

/// "3_2" is look 2 of item 3.
std::optional<CloseUp> closeUpNamed(const std::string& name);
std::string nameOf(CloseUp closeUp);

/// Spells out the short calls of a room file.
class CallWords {
public:
    CallWords(const Registry& registry, int room);

    /// The components of an object that makes these calls: a button, and a Se_go for each sound.
    Data::Map buttonFor(const Data::List& words, bool feedback) const;

private:
    std::string controllerMethod(const Data& word) const;

    int room_;
    std::unique_ptr<const Component> controller_;
};

}  // namespace doors
