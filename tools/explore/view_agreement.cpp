/*
 * Finds drawing layers that the player changes and that, after Continue, show in one of two stages
 * of the same drawing but not in the other. The constructor collects deeds, the changes of look
 * that come with opening a lock or with a move to another situation. find() then walks each
 * continued game along taps that leave its situation alone, and compare() holds the two stages of
 * a plain change of view against each other. A difference counts only if a deed accounts for it.
 */
#include "explore/view_agreement.h"

#include <set>

namespace doors {

using Index = StateGraph::Index;
using Move = StateGraph::Move;

ViewAgreement::ViewAgreement(Graphics& graphics, const RoomLab& lab, const StateGraph& graph)
    : graphics_(graphics), lab_(lab), file_(lab.file()), graph_(graph) {
    for (const LockLayout& lock : file_.locks) {
        for (const Action& action : lock.table->success) {
            if (action.kind != Action::Kind::Stage) continue;
            // A lock's table gives the stage but not the flags, so the deed has none and is marked
            // as a lock's instead. The lock must have at least one view.
            noteDeed(file_.findView(lock.views.front()), file_.findView(std::to_string(action.number)), {},
                     /*opensLock=*/true);
        }
    }
    std::set<std::tuple<ViewId, ViewId, std::string>> seen;
    for (const Move& move : graph_.moves()) {
        const StateGraph::State& from = graph_.states()[move.from];
        const StateGraph::State& to = graph_.states()[move.to];
        // Moves without an effect are continues, retries and opened items, none of which is a
        // deed.
        if (!move.effect || from.situation == to.situation || from.closeUp || to.closeUp) continue;
        // Only flags that were newly set: from {2} to {2, 5} gives {5}.
        const Flags done = graph_.flagsAt(to) & ~graph_.flagsAt(from);
        if (!seen.emplace(from.stage, to.stage, done.to_string()).second) continue;
        noteDeed(file_.findView(lab_.viewName(from.stage)), file_.findView(lab_.viewName(to.stage)), done,
                 /*opensLock=*/false);
    }
}

void ViewAgreement::noteDeed(const View* before, const View* after, const Flags& done, bool opensLock) {
    if (!before || !after || before->file != after->file) return;
    // As the view forces it, whatever the objects say.
    const Switches none;
    // A deed is kept only for layers whose look differs between the two views, with the look that
    // the later view gives them.
    for (const DrawingInfo::Layer& layer : before->drawing->layers) {
        const bool shown = shows(*after, layer.id, none);
        if (shown != shows(*before, layer.id, none))
            deeds_[before->file + "#" + layer.id].push_back({done, shown, opensLock});
    }
}

std::vector<ViewAgreement::Disagreement> ViewAgreement::find() {
    std::vector<std::vector<const Move*>> movesFrom(graph_.states().size());
    for (const Move& move : graph_.moves()) {
        if (move.effect) movesFrom[move.from].push_back(&move);
    }
    // From each continued game, every state that taps other than checks reach without changing the flags,
    // with every object as those taps leave it.
    for (const auto& [situation, start] : graph_.continued()) {
        // The objects are part of the key, because a state can be reached with different objects
        // showing. They go in as text, since a bitset has no order.
        std::set<std::pair<Index, std::string>> seen;
        std::vector<std::pair<Index, Switches>> queue{{start.state, start.objects}};
        while (!queue.empty()) {
            const auto [state, objects] = queue.back();
            queue.pop_back();
            if (!seen.emplace(state, objects.to_string()).second) continue;
            for (const Move* move : movesFrom[state]) {
                // A lock opened again after Continue is the player's doing, not the saved game's.
                if (graph_.states()[move->to].situation != situation || graph_.lockCheckedBy(move->tap))
                    continue;
                const Effect& effect = *move->effect;
                Switches after = (objects | effect.shown) & ~effect.hidden;
                // The flags stay the same throughout the walk, so the frame from the start still
                // applies. An object that it hides stays hidden even if the tap shows it.
                after = (after | start.frame->shown) & ~start.frame->hidden;
                queue.emplace_back(move->to, after);
                // Only a tap that changes no object and passes no other stage is a mere change of
                // view, so both views can be judged by the same objects.
                if (after == objects && effect.passed.empty()) compare(*move, objects);
            }
        }
    }
    std::vector<Disagreement> all;
    // The entries are moved out of found_, so the result can be fetched only once.
    for (auto& [key, disagreement] : found_) all.push_back(std::move(disagreement));
    return all;
}

void ViewAgreement::compare(const Move& move, const Switches& objects) {
    const StateGraph::State& from = graph_.states()[move.from];
    const StateGraph::State& to = graph_.states()[move.to];
    if (from.closeUp || to.closeUp) return;
    const View* one = file_.findView(lab_.viewName(from.stage));
    const View* other = file_.findView(lab_.viewName(to.stage));
    if (!one || !other || one == other || one->file != other->file) return;
    // Ordered by number, so that both directions share a key: moves from 12 to 3 and from 3 to 12
    // both give 3:12. The names must be numbers.
    if (std::stoi(one->name) > std::stoi(other->name)) std::swap(one, other);

    const Flags& flags = graph_.flagsAt(from);
    for (const DrawingInfo::Layer& layer : one->drawing->layers) {
        const auto deeds = deeds_.find(one->file + "#" + layer.id);
        if (deeds == deeds_.end()) continue;
        const bool inOne = shows(*one, layer.id, objects);
        if (inOne == shows(*other, layer.id, objects) || !inSightOfBoth(*one, *other, layer.id)) continue;
        // Where deeds that are done disagree on the look, a later one has undone an earlier one.
        std::set<bool> looks;
        bool aLockOpens = false;
        for (const Deed& deed : deeds->second) {
            if (deed.opensLock) {
                // Without flags there is no telling whether the lock was opened, so its deed is
                // enough by itself.
                aLockOpens = true;
            } else if ((deed.done & ~flags).none()) {
                looks.insert(deed.shows);
            }
        }
        // No look means that no deed is done yet, and two mean that the expected look is unclear.
        if (!aLockOpens && looks.size() != 1) continue;

        const std::string key = std::string(kDisagrees) + one->name + ":" + other->name + ":" + layer.id;
        found_.try_emplace(key,
                           Disagreement{key,
                                        "after Continue, '" + layer.id +
                                            "', which the player changes, shows in only one of these views",
                                        move.from});
    }
}

bool ViewAgreement::shows(const View& view, const std::string& layer, const Switches& objects) const {
    // A layer can be listed more than once with different gates, and one that holds is enough. A
    // layer that is not listed does not show.
    return std::ranges::any_of(view.layers, [&](const View::Layer& shown) {
        return shown.id == layer && lab_.testOf(shown.gate).holds(objects);
    });
}

/// At least a little of it lies in both cameras.
bool ViewAgreement::inSightOfBoth(const View& one, const View& other, const std::string& layer) const {
    constexpr float kLeast = 20;
    // The part common to the layer's box and both cameras. If the box spans 0 to 100, one camera 0
    // to 60 and the other 45 to 200, 15 are left, which is less than kLeast.
    const Rect seen =
        graphics_.elementBox(one.file, layer).intersection(one.camera).intersection(other.camera);
    return seen.w >= kLeast && seen.h >= kLeast;
}

}  // namespace doors
