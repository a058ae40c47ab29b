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
    /// Each view is posed under the flags with which a player first sees it, and `moreFlags`.
    /// Throws DataError.
    RoomStudio(HeadlessGame& game, int room, std::vector<int> moreFlags);

    const RoomFile& file() const { return file_; }
    void outlineTaps(bool outline) { outlineTaps_ = outline; }

    /// One tile, or one per frame of a flip-book. The objects are set so that `gate` holds.
    Tiles view(const View& view, const Gate& gate = {});
    Tiles icons();
    /// The lock at each of its faces in turn, and nothing that gives the combination away.
    Tiles faces(const LockLayout& lock);

private:
    void startWith(const std::vector<int>& flags);
    Tile take(const View& view, const std::string& label, const Gate& gate);
    void addOutlines(DrawList& frame, const View& view) const;

    World& world_;
    RoomFile file_;
    std::map<std::string, std::vector<int>> firstSights_;
    std::vector<int> moreFlags_;
    Data::List description_;
    std::map<std::string, SceneObject*> objects_;
    bool outlineTaps_ = false;
};

}  // namespace doors
