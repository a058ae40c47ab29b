#pragma once

namespace doors {

/// All that differs between the rooms' title, menu, music and ending components.
struct RoomTraits {
    int room;
    /// The link that the ending's review button opens.
    const char* storePage;
    int storySeenFlag = 147;
    int howToSeenFlag = 148;
    int musicOffFlag = 149;
    /// Whether the ending screen can lead straight back into the room.
    bool canRetry = false;
};

}  // namespace doors
