#pragma once

#include <array>
#include <deque>

#include "app/headless_game.h"
#include "explore/room_lab.h"
#include "roomfile/room_file.h"

namespace doors {

/// One picture for a sheet: the `area` of a frame.
struct Tile {
    std::string label;
    DrawList frame;
    Rect area;
};
using Tiles = std::vector<Tile>;

/// Poses a room's real scene and takes its pictures. Every view is posed as a game shows it that was saved
/// and continued: the room flags as saved, and every object as the scene's components set it from them.
class RoomStudio {
public:
    /// Searches the room, and adds `moreFlags` to every pose. Throws DataError.
    RoomStudio(HeadlessGame& game, int room, std::vector<int> moreFlags);

    const RoomFile& file() const { return file_; }
    void outlineTaps(bool outline) { outlineTaps_ = outline; }

    /// The view under the flags with which a player first sees it: one tile, or one per frame of a
    /// flip-book. The objects are set so that `gate` holds.
    Tiles view(const View& view, const Gate& gate = {});
    /// Each distinct look that the view takes, over all the flags under which the search saw it show, in
    /// the order in which they were met; each as view() draws it, and none that draws like an earlier one.
    /// The first is labelled by the view's name, the others by it and the flags that set them apart.
    Tiles looks(const View& view);
    Tiles icons();
    /// The lock at each of its faces in turn, and nothing that gives the combination away.
    Tiles faces(const LockLayout& lock);

private:
    /// What the scene shows in any view, once loaded under some flags.
    struct Snapshot {
        std::vector<bool> active;
        /// Per lock, per dial.
        std::vector<Sprite> dials;
        /// Per object that carries a layer.
        std::vector<Vec2> sprites;
        /// The room flags that the components read in a frame.
        Flags polled;
    };

    void startWith(const Flags& flags);
    void startAsFirstSeen(const View& view);
    Tiles pose(const View& view, const std::string& label, const Gate& gate);
    Tile take(const View& view, const std::string& label, const Gate& gate);
    void addOutlines(DrawList& frame, const View& view) const;
    const Snapshot& snapshot(std::size_t flagSet);
    std::string lookIn(const View& view, const Snapshot& snapshot);
    /// The tiles drawn at full size, one after another.
    std::vector<std::uint32_t> pixelsOf(const Tiles& tiles);
    std::string labelOf(const View& view, const std::vector<std::vector<std::size_t>>& looks,
                        std::size_t look) const;

    World& world_;
    Compositor& graphics_;
    RoomFile file_;
    /// Every set of room flags under which some view shows, once.
    std::vector<Flags> flagSets_;
    /// By view: the flag sets under which it shows, the first sight first.
    std::map<std::string, std::vector<std::size_t>> sightings_;
    /// Tests a flag that loading read, or holds what the load showed, or is not known yet.
    struct ReadNode {
        int flag = -1;
        std::array<std::size_t, 2> next{};
        const Snapshot* shot = nullptr;
    };
    std::deque<Snapshot> shots_;
    std::vector<ReadNode> readTree_{1};
    /// Per flag set, once loaded.
    std::vector<const Snapshot*> snapshotOf_;
    Flags moreFlags_;
    Data::List description_;
    std::map<std::string, SceneObject*> objects_;
    std::map<std::string, std::size_t> objectIndex_;
    /// By view: whether each of its layers reaches into the camera.
    std::map<std::string, std::vector<bool>> layersInFrame_;
    bool outlineTaps_ = false;
};

}  // namespace doors
