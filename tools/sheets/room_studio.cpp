#include "sheets/room_studio.h"

#include "explore/explore.h"
#include "framework/flag_store.h"
#include "framework/room_names.h"
#include "posing/posing.h"
#include "roomfile/room_scene.h"

namespace doors {

RoomStudio::RoomStudio(HeadlessGame& game, int room, std::vector<int> moreFlags)
    : world_(game.world),
      file_(RoomFile::load(game.world, room)),
      firstSights_(exploreRoom(room, world_.platform().assets).firstSights),
      moreFlags_(std::move(moreFlags)),
      description_(world_.scenes().describe(roomName(room, "room1"))) {}

void RoomStudio::startWith(const std::vector<int>& flags) {
    FlagStore& store = *FlagStore::Instance(world_, flagStoreClass(file_.room));
    store.ResetFlags();
    for (const int flag : flags) store.set(flag);
    for (const int flag : moreFlags_) store.set(flag);
    world_.replaceScene(roomName(file_.room, "room1"), description_);
    world_.frame(0);
    putWindowsAway(world_, file_.room);
    objects_ = world_.objectsByName();
}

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
        frame.push_back({DrawBox{kTint, kTint, 0, kLine, 6}, box});
    }
}

Tiles RoomStudio::view(const View& view, const Gate& gate) {
    startWith(firstSights_[view.name]);
    const Data frames = view.settings["frames"];
    if (!frames) return {take(view, view.name, gate)};

    Tiles tiles;
    Gate hidden = gate;
    for (const auto& entry : frames.entries()) {
        Gate pose = hidden;
        if (entry.first != "end") {
            pose.with.push_back(entry.first);
            hidden.without.push_back(entry.first);
        }
        tiles.push_back(take(view, view.name + " frame " + std::to_string(tiles.size() + 1), pose));
    }
    return tiles;
}

Tiles RoomStudio::icons() {
    startWith({});
    Tiles tiles;
    for (const auto& [item, looks] : file_.icons) {
        SceneObject& icon = *objects_.at("Item" + std::to_string(item));
        icon.setActive(true);
        for (std::size_t look = 0; look < looks.size(); ++look) {
            for (std::size_t layer = 0; layer + 1 < looks.size(); ++layer) {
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
    startWith(firstSights_[home.name]);
    const auto& dials = lock.table->dials;
    const Gate shown =
        dials.empty() ? Gate{} : home.layerHolding(lock.source["dials"].items()[0].text())->gate;
    const int faceCount = dials.empty() ? 1 : dials[0].last - dials[0].first + 1;
    Tiles tiles;
    for (int face = 0; face < faceCount; ++face) {
        tiles.push_back(take(home, "after " + std::to_string(face) + " taps", shown));
        for (int dial = 1; dial <= std::ssize(dials); ++dial) {
            world_.findComponent(lock.className)->call(LockTable::tapMethod(dial));
        }
    }
    return tiles;
}

}  // namespace doors
