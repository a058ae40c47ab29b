/*
 * Makes the tiles for a room's sheets by finding flags under which each view shows, starting the
 * scene with them and posing it. The constructor surveys the room once; flagSets_ then holds the
 * distinct sets of saved flags, and other members refer to a set by its index. looks() takes a
 * snapshot() for each set of a view, groups the sets by what lookIn() returns, and poses one set
 * per group under a name from labelOf(). All this happens in one shared world, so objects_ and the
 * scene last only until the next startWith().
 */
#include "sheets/room_studio.h"

#include <set>
#include <unordered_map>

#include "engine/widgets/picture.h"
#include "explore/explore.h"
#include "explore/state_graph.h"
#include "framework/flag_store.h"
#include "framework/room_names.h"
#include "posing/posing.h"
#include "roomfile/room_scene.h"

namespace doors {
namespace {

/// Labels longer than this would not fit on a tile of the overview.
constexpr std::size_t kLongestLabel = 30;

/// The room's own flags: what a game saves, and a continued one starts with.
Flags saved(Flags flags) {
    // Situations that differ just in flags from kRoomFlagCount up become equal here, and so share
    // one flag set.
    for (std::size_t bit = FlagStore::kRoomFlagCount; bit < flags.size(); ++bit) flags.reset(bit);
    return flags;
}

// sightings leads from a view's name to indices into flagSets, in the order found and without
// repeats.
struct Survey {
    std::vector<Flags> flagSets;
    std::map<std::string, std::vector<std::size_t>> sightings;
};

/// Searches the room for the flags under which each view shows.
Survey surveyRoom(int room, const std::filesystem::path& assets) {
    Survey survey;
    searchRoom(room, assets, [&survey](World&, const RoomLab& lab, const StateGraph& graph) {
        std::unordered_map<Flags, std::size_t> known;
        std::map<ViewId, std::vector<std::size_t>> byView;
        std::map<ViewId, std::set<std::size_t>> met;
        const auto add = [&](ViewId view, const Flags& flags) {
            // Offers the index that a new set would get; a known set keeps its own. With 4 sets
            // stored, a new one gets 4, and a repeat of the first gives 0.
            const auto [place, isNew] = known.try_emplace(saved(flags), survey.flagSets.size());
            if (isNew) survey.flagSets.push_back(place->first);
            if (met[view].insert(place->second).second) byView[view].push_back(place->second);
        };
        // These go in before the situations, so that front() of a view's list is the set of its
        // recorded sighting.
        for (const auto& [view, sighting] : graph.viewsShown()) add(view, sighting.flags);
        for (StateGraph::Index situation = 0; situation < graph.situationCount(); ++situation) {
            const StateGraph::Views& views = graph.viewsSeenIn(situation);
            for (std::size_t view = 0; view < views.size(); ++view) {
                if (views[view]) add(static_cast<ViewId>(view), graph.flagsOf(situation));
            }
        }
        for (auto& [view, sets] : byView) survey.sightings[lab.viewName(view)] = std::move(sets);
    });
    return survey;
}

/// Notes the room flags that are read, in the order in which they first are; and, while `polled` is set,
/// those too.
class ReadLog final : public FlagStore::Watcher {
public:
    void onRead(int flag, bool) override {
        // startWith() sets none of these flags, so they cannot tell two flag sets apart.
        if (flag >= FlagStore::kRoomFlagCount) return;
        if (!seen_[flag]) order.push_back(flag);
        seen_.set(flag);
        // Noted at every read, not just the first, since a flag read during the load may be read
        // again in the polled frame.
        if (polled) polled->set(flag);
    }
    void onWrite(int, bool) override {}

    std::vector<int> order;
    Flags* polled = nullptr;

private:
    Flags seen_;
};

std::string spriteKey(const Sprite& sprite) {
    std::string key = sprite.file;
    for (const std::string& layer : sprite.layers) key += "," + layer;
    return key + "@" + std::to_string(sprite.camera.x) + "," + std::to_string(sprite.camera.y);
}

}  // namespace

RoomStudio::RoomStudio(HeadlessGame& game, int room, std::vector<int> moreFlags)
    : world_(game.world),
      graphics_(game.platform.graphics),
      file_(RoomFile::load(game.world, room)),
      description_(world_.scenes().describe(roomName(room, "room1"))) {
    Survey survey = surveyRoom(room, world_.platform().assets);
    flagSets_ = std::move(survey.flagSets);
    sightings_ = std::move(survey.sightings);
    snapshotOf_.resize(flagSets_.size());
    for (const int flag : moreFlags) moreFlags_.set(flag);
}

void RoomStudio::startWith(const Flags& flags) {
    FlagStore& store = *FlagStore::Instance(world_, flagStoreClass(file_.room));
    store.ResetFlags();
    for (int flag = 0; flag < std::min(store.size(), FlagStore::kRoomFlagCount); ++flag) {
        if (flags[flag] || moreFlags_[flag]) store.set(flag);
    }
    // The flags are stored before this, so that whatever the new scene reads as it starts is
    // already in place.
    world_.replaceScene(roomName(file_.room, "room1"), description_);
    world_.frame(0);
    putWindowsAway(world_, file_.room);
    // The names must lead to the new scene's objects, not to those just replaced.
    objects_ = world_.objectsByName();
}

// What this changes in the world stays changed: pose() and faces() take several tiles from one
// start, each on top of the last.
Tile RoomStudio::take(const View& view, const std::string& label, const Gate& gate) {
    for (const std::string& name : gate.with) objects_.at(name)->setActive(true);
    for (const std::string& name : gate.without) objects_.at(name)->setActive(false);
    showView(world_, file_.room, view.name);

    Tile tile{label, world_.picture(), kStageRect};
    if (outlineTaps_) addOutlines(tile.frame, view);
    return tile;
}

void RoomStudio::addOutlines(DrawList& frame, const View& view) const {
    constexpr Color kTint{0, 255, 255, 24};
    constexpr Color kLine{0, 255, 255};
    for (const auto& [control, box] : world_.controls()) {
        if (!control->object().name().starts_with(room_object::control(view.name, ""))) continue;
        // Goes into the tile's own list after the picture, and so on top of it; the world stays as
        // it was.
        frame.push_back({DrawBox{kTint, kTint, 0, kLine, 6}, box});
    }
}

void RoomStudio::startAsFirstSeen(const View& view) {
    const auto sightings = sightings_.find(view.name);
    // A view that the survey did not meet starts with its flags clear, apart from moreFlags_.
    startWith(sightings == sightings_.end() ? Flags() : flagSets_[sightings->second.front()]);
}

Tiles RoomStudio::view(const View& view, const Gate& gate) {
    startAsFirstSeen(view);
    return pose(view, view.name, gate);
}

Tiles RoomStudio::looks(const View& view) {
    const auto sightings = sightings_.find(view.name);
    if (sightings == sightings_.end()) return this->view(view);

    std::vector<std::vector<std::size_t>> looks;
    std::map<std::string, std::size_t> byKey;
    for (const std::size_t flagSet : sightings->second) {
        // If sets 4, 6 and 9 give the keys A, B and A, the looks are {4, 9} and {6}.
        const auto [place, isNew] = byKey.try_emplace(lookIn(view, snapshot(flagSet)), looks.size());
        if (isNew) looks.emplace_back();
        looks[place->second].push_back(flagSet);
    }
    Tiles tiles;
    std::set<std::string> labels;
    // A layer can change behind another one, or where nothing of it is in the frame.
    std::set<std::vector<std::uint32_t>> drawn;
    for (std::size_t look = 0; look < looks.size(); ++look) {
        std::string label = labelOf(view, looks, look);
        if (!labels.insert(label).second) label += " (" + std::to_string(look + 1) + ")";
        // Any set of the look would do. The fresh start is needed because posing the look before
        // has switched objects.
        startWith(flagSets_[looks[look].front()]);
        Tiles posed = pose(view, label, {});
        // All frames are compared together, so a look that differs in one of them stays. A lone
        // look is not drawn for this.
        if (looks.size() > 1 && !drawn.insert(pixelsOf(posed)).second) continue;
        for (Tile& tile : posed) tiles.push_back(std::move(tile));
    }
    return tiles;
}

std::vector<std::uint32_t> RoomStudio::pixelsOf(const Tiles& tiles) {
    std::vector<std::uint32_t> pixels;
    for (const Tile& tile : tiles) {
        Image image({static_cast<int>(tile.area.w), static_cast<int>(tile.area.h)});
        graphics_.draw(tile.frame, image, tile.area);
        pixels.insert(pixels.end(), image.pixels.begin(), image.pixels.end());
    }
    return pixels;
}

Tiles RoomStudio::pose(const View& view, const std::string& label, const Gate& gate) {
    const Data frames = view.settings["frames"];
    if (!frames) return {take(view, label, gate)};

    Tiles tiles;
    Gate hidden = gate;
    for (const auto& entry : frames.entries()) {
        // Each frame shows its own object and hides those of the frames before it. For a, b and
        // end: a shows; b shows with a hidden; both are hidden.
        Gate pose = hidden;
        if (entry.first != "end") {
            pose.with.push_back(entry.first);
            hidden.without.push_back(entry.first);
        }
        tiles.push_back(take(view, label + " frame " + std::to_string(tiles.size() + 1), pose));
    }
    return tiles;
}

/// Loads the scene under the flags, lets its components set the objects, and notes what they show and what
/// they read in one more frame. The item bar is left out of that frame, since no view shows it. The code is
/// deterministic, so flags that differ only where it did not read them need no load of their own.
const RoomStudio::Snapshot& RoomStudio::snapshot(std::size_t flagSet) {
    // A reference into the cache, so that assigning to it below also fills the cache.
    const Snapshot*& known = snapshotOf_[flagSet];
    if (known) return *known;
    // moreFlags_ belongs here too, as the tree has to branch on the values that the scene will
    // read.
    const Flags flags = flagSets_[flagSet] | moreFlags_;
    std::size_t node = 0;
    std::size_t depth = 0;
    // Follows the reads of earlier runs: each inner node names the flag read next, and its value
    // picks next[0] or next[1]. A leaf with a shot means that a run has already read these same
    // values.
    for (; readTree_[node].flag >= 0; ++depth) node = readTree_[node].next[flags[readTree_[node].flag]];
    if (readTree_[node].shot) return *(known = readTree_[node].shot);

    FlagStore& store = *FlagStore::Instance(world_, flagStoreClass(file_.room));
    ReadLog log;
    store.watch(&log);
    startWith(flagSets_[flagSet]);
    std::vector<Component*> paused;
    for (const char* role : {"IconShowDelNo", "ItemIconNo"}) {
        Component* poller = world_.findComponent(roomClass(role, file_.room));
        // Leaves out one that is disabled already, so that the loop after the frame does not
        // switch it on.
        if (poller && poller->enabled()) paused.push_back(poller);
    }
    for (Component* poller : paused) poller->setEnabled(false);
    Snapshot& shot = shots_.emplace_back();
    // Set only after the load, so that polled gets just the reads of the frame below, while order
    // has those of the load too.
    log.polled = &shot.polled;
    world_.frame(0);
    store.watch(nullptr);
    for (Component* poller : paused) poller->setEnabled(true);

    // The first `depth` flags in the log are those already on the path, so the tree grows from
    // there.
    for (; depth < log.order.size(); ++depth) {
        const int flag = log.order[depth];
        // The children take the next two places, which the resize makes. In a tree of one node,
        // reading flag 7 makes node 0 branch to 1 if clear and 2 if set. The child not taken stays
        // a leaf without a shot until other flags lead to it.
        readTree_[node] = {flag, {readTree_.size(), readTree_.size() + 1}};
        readTree_.resize(readTree_.size() + 2);
        node = readTree_[node].next[flags[flag]];
    }
    // The tree and the cache keep this address, so shots_ must not move its elements as it grows.
    readTree_[node].shot = known = &shot;

    if (objectIndex_.empty()) {
        // Numbered once, at the first snapshot, so that a place in `active` stands for the same
        // name in all of them.
        for (const auto& entry : objects_) objectIndex_.emplace(entry.first, objectIndex_.size());
    }
    shot.active.resize(objectIndex_.size());
    for (const auto& [name, index] : objectIndex_) {
        const auto object = objects_.find(name);
        shot.active[index] = object != objects_.end() && object->second->active();
    }
    for (const LockLayout& lock : file_.locks) {
        for (std::size_t dial = 0; dial < lock.table->dials.size(); ++dial) {
            const auto object = objects_.find(room_object::dial(lock.className, dial));
            const Picture* picture = object == objects_.end() ? nullptr : object->second->find<Picture>();
            // The empty sprite holds the place of a dial without a picture, since lookIn() finds
            // dials by counting.
            shot.dials.push_back(picture ? picture->sprite() : Sprite{});
        }
    }
    for (const auto& [name, object] : file_.objects) {
        if (!object.spriteStage.empty()) shot.sprites.push_back(objects_.at(name)->position());
    }
    return shot;
}

/// Which of the view's layers show, and what its dials and carried layers show.
std::string RoomStudio::lookIn(const View& view, const Snapshot& shot) {
    const auto isActive = [&](const std::string& name) {
        const auto index = objectIndex_.find(name);
        // A name without an index counts as inactive: it fails a gate's `with` and passes its
        // `without`.
        return index != objectIndex_.end() && shot.active[index->second];
    };
    const auto holds = [&](const Gate& gate) {
        return std::ranges::all_of(gate.with, isActive) && std::ranges::none_of(gate.without, isActive);
    };

    auto& inFrame = layersInFrame_[view.name];
    if (inFrame.empty()) {
        Graphics& graphics = world_.platform().graphics;
        for (const View::Layer& layer : view.layers)
            inFrame.push_back(graphics.elementBox(view.file, layer.id).overlaps(view.camera));
    }
    std::string key;
    for (std::size_t i = 0; i < view.layers.size(); ++i) {
        // If the second of three layers lies outside the frame, a first that shows and a third
        // that does not give "10".
        if (inFrame[i]) key += holds(view.layers[i].gate) ? '1' : '0';
    }
    // Counts through shot.dials, where the dials of all locks follow one another, and so moves on
    // for locks of other drawings too. After a first lock with 3 dials, the second starts at 3.
    std::size_t dial = 0;
    for (const LockLayout& lock : file_.locks) {
        const bool sameDrawing = file_.findView(lock.views.front())->file == view.file;
        const auto elements = lock.source["dials"].items();
        for (std::size_t i = 0; i < lock.table->dials.size(); ++i, ++dial) {
            const View::Layer* layer =
                sameDrawing && i < elements.size() ? view.layerHolding(elements[i].text()) : nullptr;
            if (layer && holds(layer->gate)) key += "|" + spriteKey(shot.dials[dial]);
        }
    }
    std::size_t sprite = 0;
    for (const auto& [name, object] : file_.objects) {
        if (object.spriteStage.empty()) continue;
        // Read before the view is checked, as shot.sprites has a place for each such object,
        // whatever view it is on.
        const Vec2 at = shot.sprites[sprite++];
        if (object.spriteStage == view.name) key += "|" + std::to_string(at.x) + "," + std::to_string(at.y);
    }
    return key;
}

/// The view's name, and for a later look the flags that are set (+) or clear (-) wherever it shows and
/// never so wherever the first look shows. Where the components that switch the objects read some of
/// those, just those.
std::string RoomStudio::labelOf(const View& view, const std::vector<std::vector<std::size_t>>& looks,
                                std::size_t look) const {
    if (look == 0) return view.name;
    const auto summary = [&](const std::vector<std::size_t>& sets) {
        // Both halves start full, and each set strikes out what does not hold for it. The sets {3}
        // and {3, 5} leave 3 as always set, and 5 in neither half.
        std::pair<Flags, Flags> always{saved(~Flags()), saved(~Flags())};
        for (const std::size_t set : sets) {
            always.first &= flagSets_[set];
            always.second &= saved(~flagSets_[set]);
        }
        return always;
    };
    Flags polled;
    for (const auto& sets : looks) {
        // Needs a snapshot of every set in the looks; looks() has taken them while grouping.
        for (const std::size_t set : sets) polled |= snapshotOf_[set]->polled;
    }
    const auto [firstSet, firstClear] = summary(looks.front());
    const auto [set, clear] = summary(looks[look]);
    // If the first look has the sets {3} and {3, 5}, and this one {5} and {5, 8}, only 3 is lost
    // and the label ends in "-3". Flag 5 does not count, as the first look can show with it.
    Flags gained = set & firstClear;
    Flags lost = clear & firstSet;
    if ((gained | lost).none()) {
        // No flag tells the looks fully apart, so take those fixed here but not in the first look:
        // after {} and {4}, a look with just {4} gets "+4".
        gained = set & ~firstSet;
        lost = clear & ~firstClear;
    }
    if (((gained | lost) & polled).any()) {
        gained &= polled;
        lost &= polled;
    }

    std::string label = view.name + " ·";
    for (int flag = 0; flag < FlagStore::kRoomFlagCount; ++flag) {
        if (!gained[flag] && !lost[flag]) continue;
        const std::string part = (gained[flag] ? " +" : " -") + std::to_string(flag);
        // Sizes are in bytes, and "3_2 ·" has 6. Six parts such as " +12" make 30 and still fit; a
        // seventh is replaced by the dots.
        if (label.size() + part.size() > kLongestLabel) return label + " …";
        label += part;
    }
    return label;
}

Tiles RoomStudio::icons() {
    startWith({});
    Tiles tiles;
    for (const auto& [item, looks] : file_.icons) {
        SceneObject& icon = *objects_.at("Item" + std::to_string(item));
        icon.setActive(true);
        for (std::size_t look = 0; look < looks.size(); ++look) {
            for (std::size_t layer = 0; layer + 1 < looks.size(); ++layer) {
                // An icon has one layer fewer than looks. With three looks, the first shows layers
                // 0 and 1, the second just layer 1, and the third neither.
                objects_.at(room_object::iconLayer(item, layer))->setActive(layer >= look);
            }
            tiles.push_back({std::to_string(item) + "." + std::to_string(look + 1), world_.picture(),
                             icon.boxOnCanvas()});
        }
    }
    return tiles;
}

Tiles RoomStudio::faces(const LockLayout& lock) {
    const View& home = *file_.findView(lock.views.front());
    startAsFirstSeen(home);
    const auto& dials = lock.table->dials;
    // The home view must have a layer that holds the first dial; its gate is used for every face.
    const Gate shown =
        dials.empty() ? Gate{} : home.layerHolding(lock.source["dials"].items()[0].text())->gate;
    // A first dial that runs from 1 to 4 gives four faces, after 0 to 3 taps.
    const int faceCount = dials.empty() ? 1 : dials[0].last - dials[0].first + 1;
    Tiles tiles;
    for (int face = 0; face < faceCount; ++face) {
        tiles.push_back(take(home, "after " + std::to_string(face) + " taps", shown));
        // Taps every dial once between two tiles, so all of them move on together. Tap methods
        // count dials from 1.
        for (int dial = 1; dial <= std::ssize(dials); ++dial) {
            world_.findComponent(lock.className)->call(LockTable::tapMethod(dial));
        }
    }
    return tiles;
}

}  // namespace doors
