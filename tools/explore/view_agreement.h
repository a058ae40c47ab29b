#pragma once

#include "explore/state_graph.h"

namespace doors {

/// A continued game shows what the saved flags say, and nothing else. So after Continue a step between two
/// views of one drawing changes nothing that the player has done and both of them see: a box that shows
/// open close by is open from afar, an emptied drawer is empty in every view.
///
/// What the player does is read off the views themselves: the layers in which a lock's view and the view
/// that its success shows differ, and those in which the views before and after a tap that sets flags
/// differ. A layer of the second kind counts only once the tap's flags are set, since things too small to
/// be seen from afar are simply not drawn there.
class ViewAgreement {
public:
    struct Disagreement {
        /// "disagrees:A:B:layer", with A before B.
        std::string key;
        std::string message;
        /// Where it shows, after Continue.
        StateGraph::Index state;
    };

    ViewAgreement(Graphics& graphics, const RoomLab& lab, const StateGraph& graph);

    std::vector<Disagreement> find();

private:
    /// How a layer looks once a deed is done: always, for a lock; once flags are set, for a tap.
    struct Deed {
        Flags done;
        bool shows;
        bool opensLock;
    };

    void noteDeed(const View* before, const View* after, const Flags& done, bool opensLock);
    void compare(const StateGraph::Move& move, const Switches& objects);
    bool shows(const View& view, const std::string& layer, const Switches& objects) const;
    bool inSightOfBoth(const View& one, const View& other, const std::string& layer) const;

    Graphics& graphics_;
    const RoomLab& lab_;
    const RoomFile& file_;
    const StateGraph& graph_;
    /// By "file#layer".
    std::map<std::string, std::vector<Deed>> deeds_;
    std::map<std::string, Disagreement> found_;
};

}  // namespace doors
