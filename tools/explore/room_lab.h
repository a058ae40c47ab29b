#pragma once

#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/flag_followers.h"
#include "framework/flag_store.h"
#include "framework/room_geometry.h"
#include "roomfile/room_file.h"

namespace doors {

/// A room's flags, and after them one per sequence that is set once the sequence has destroyed itself.
using Flags = std::bitset<FlagStore::kRoomFlagCount + 16>;
/// Which of a room's objects are active, in the order of RoomFile::objects.
using Switches = std::bitset<128>;

struct SwitchTest {
    Switches with;
    Switches without;

    bool holds(const Switches& switches) const { return (switches & (with | without)) == with; }
};

/// A stage's number, or kFirstCloseUp plus a close-up's rank.
using ViewId = int;
inline constexpr ViewId kNoView = 0;
inline constexpr ViewId kFirstCloseUp = 256;

/// All that comes of one action, once its delayed steps have run.
struct Effect {
    Flags set;
    Flags cleared;
    Switches shown;
    Switches hidden;
    std::optional<ViewId> stage;
    /// kNoView if the close-up is closed.
    std::optional<ViewId> closeUp;
    /// Stages that show only while the steps run.
    std::vector<ViewId> passed;
    /// The scene that the room is left for.
    std::string ending;
    bool earnsMark = false;
    /// The calls that did something more than refuse.
    std::vector<std::string> acted;
};

/// An effect, and the flags whose values led to it, in the order in which they were read.
struct Trace {
    std::vector<int> flagsRead;
    Effect effect;
};

/// Runs single actions on a room's real scene under given flags, and records what they do.
/// Every lock is kept turned to its combination.
class RoomLab {
public:
    struct Tap {
        /// The name of the button's object.
        std::string name;
        /// kNoView for the button that opens the selected item.
        ViewId view = kNoView;
        SwitchTest shownWhen;
        std::vector<std::string> calls;
    };

    /// The world must hold the singletons. Throws DataError.
    RoomLab(World& world, int room);

    const RoomFile& file() const { return file_; }
    const std::vector<Tap>& taps() const { return taps_; }
    ViewId viewId(const std::string& name) const;
    std::string viewName(ViewId view) const;
    SwitchTest testOf(const Gate& gate) const;

    Trace observeTap(const Tap& tap, const Flags& flags);
    /// The scene starts afresh, as it does for a continued game.
    Trace observeStart(const Flags& flags);
    /// One frame of the image switches.
    Trace observeSwitches(const Flags& flags);

    /// How the buttons of a view, by name, lie over one another.
    struct TapLayout {
        /// Those that the buttons above them leave no room for a finger.
        std::vector<std::string> cramped;
        /// Those that an arrow of the view lies over, in whole or in part. Arrows belong where nothing
        /// else is to be tapped.
        std::vector<std::string> underArrows;
    };
    TapLayout measureTaps(ViewId view, const Switches& switches);

private:
    class Recorder;

    Trace observe(const Flags& flags, const std::function<void(Recorder&)>& action);
    void runCall(const Call& call, Recorder& recorder);
    void runOut(Effect& effect);
    void load();
    void settle();
    void listTaps();
    void setSwitches(const Switches& switches);
    Switches readSwitches() const;
    std::optional<ViewId> shownStage() const;
    std::optional<ViewId> shownCloseUp() const;

    World& world_;
    RoomFile file_;
    const RoomGeometry& geometry_;
    Data::List description_;
    FlagStore& flags_;
    std::vector<std::string> sequences_;
    std::vector<Tap> taps_;

    // These point into the loaded scene.
    std::map<std::string, SceneObject*> objects_;
    std::vector<SceneObject*> switches_;
    /// The components that switch objects by the flags: the room's image switches, and the followers.
    std::vector<Component*> imageSwitches_;
};

}  // namespace doors
