#pragma once

#include "app/headless_game.h"
#include "roomfile/room_file.h"

namespace doors {

/// One picture for a sheet: the `area` of a frame.
struct Tile {
    std::string label;
    DrawList frame;
    Rect area;
};
using Tiles = std::vector<Tile>;

/// Poses a room's real scene and takes its pictures.
class RoomStudio {
public:
    /// Objects start as the image switches leave them under `flags`. Throws DataError.
    RoomStudio(HeadlessGame& game, int room, const std::vector<int>& flags);

    const RoomFile& file() const { return file_; }
    void outlineTaps(bool outline) { outlineTaps_ = outline; }

    /// One tile, or one per frame of a flip-book. The objects are set so that `gate` holds.
    Tiles view(const View& view, const Gate& gate = {});
    Tiles icons();
    /// The lock at each of its faces in turn, and nothing that gives the combination away.
    Tiles faces(const LockLayout& lock);

private:
    Tile take(const View& view, const std::string& label, const Gate& gate);
    void addOutlines(DrawList& frame, const View& view) const;

    World& world_;
    RoomFile file_;
    std::map<std::string, SceneObject*> objects_;
    bool outlineTaps_ = false;
};

}  // namespace doors
