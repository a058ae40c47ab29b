#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "puzzles/puzzle_tables.h"

namespace doors {

/// Where a stage and a close-up's picture lie on the canvas; the room's templates leave these places free.
inline constexpr Rect kStageRect{0, 250, 1080, 1200};
inline constexpr Rect kCloseUpRect{90, 340, 900, 900};

/// A Condition, over the names of a room's objects.
struct Gate {
    std::vector<std::string> with;
    std::vector<std::string> without;

    bool open() const { return with.empty() && without.empty(); }
};

/// A stage, a close-up or a look of an icon: a camera on a drawing plus the layers that show.
struct View {
    struct Layer {
        std::string id;
        Gate gate;
    };

    /// "12" or "3_2".
    std::string name;
    bool isCloseUp = false;
    Data source;
    /// The view's own keys over those that it inherits with `like`.
    Data settings;

    std::string file;
    std::shared_ptr<const DrawingInfo> drawing;
    Rect camera;
    /// Those that can show, in painting order. One that is in several frames is listed once for each.
    std::vector<Layer> layers;

    const Rect& viewport() const { return isCloseUp ? kCloseUpRect : kStageRect; }
    Rect toCanvas(const Rect& inDrawing) const;
    /// The layer that holds this element, if it can show here.
    const Layer* layerHolding(const std::string& element) const;
    /// The calls of `back`, `left` or `right`; nothing if the view has no such arrow.
    Data arrow(const std::string& direction) const;
    bool menuOpens() const { return !settings["menu"] || settings["menu"].toBool(); }
};

/// A scene object that exists to be switched: by a component's field, by a tap, or by the saved flags.
struct RoomObject {
    bool startsActive = true;
    /// Set for one that is active exactly while these flag tests hold, whatever else happens.
    std::optional<Guard> follows;
    /// Whether any layer follows it.
    bool visible = false;
    /// The stage and the layer that it carries, if it is one that moves.
    std::string spriteStage;
    std::string spriteLayer;
    Data source;
};

struct LockLayout {
    struct Clue {
        std::string view;
        Gate gate;
    };

    std::string className;
    const LockTable* table = nullptr;
    Data source;
    std::vector<std::string> views;
    std::vector<Clue> clues;
    /// The object that is active once the lock is known to be open; empty if the room file names none.
    std::string solvedObject;
};

/// A room's room.yaml (see docs/rooms.md), checked against its drawings.
struct RoomFile {
    /// Throws DataError.
    static RoomFile load(World& world, int room);

    const View* findView(const std::string& name) const;
    const View& view(const Data& name) const;

    int room = 0;
    /// "rooms/17/".
    std::string folder;
    Data source;
    /// Stages, then close-ups.
    std::vector<View> views;
    std::map<std::string, RoomObject> objects;
    std::vector<LockLayout> locks;
    /// Per item, top layer first.
    std::map<int, std::vector<View>> icons;
};

}  // namespace doors
