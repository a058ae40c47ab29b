/*
 * Searches a room by playing it: states_ is both the list of states found and the work queue, and
 * expanding a state follows its taps, which append more states and moves. situationAfter() turns a
 * tap's effect into a situation, and stateFor() adds the stage and close-up. A tap that checks a
 * lock waits in waiting_ until its clues have been seen in the same situation, and the search ends
 * when no such check is released. References into situations_ and taps_ survive growth, as both
 * are deques, but states_ is a vector, so a state is copied before anything is followed.
 */
#include "explore/state_graph.h"

namespace doors {
namespace {

// openItems() runs the tap at this index, so the button that opens the selected item must come
// first in RoomLab::taps().
constexpr std::size_t kOpenItemTap = 0;
constexpr std::size_t kViewLimit = StateGraph::Views().size();

int selectedFlag(int item) {
    return kItemCount + item;
}

// An item is in the bar once flag `item` is set, and until flag 2 * kItemCount + item is set too.
bool inBar(const Flags& flags, int item) {
    return flags[item] && !flags[2 * kItemCount + item];
}

Flags withSelected(Flags flags, int item) {
    return flags.set(selectedFlag(item));
}

/// The selection is no part of a situation.
const Flags kSelection = Flags((1ull << kItemCount) - 1) << selectedFlag(1);

}  // namespace

std::size_t StateGraph::Hash::operator()(const Situation& situation) const {
    return std::hash<Flags>()(situation.flags) ^ std::hash<Switches>()(situation.switches);
}

StateGraph::StateGraph(RoomLab& lab)
    : lab_(lab),
      start_([&lab](const Flags& flags) { return lab.observeStart(flags); }),
      imageSwitches_([&lab](const Flags& flags) { return lab.observeSwitches(flags); }),
      tapsOfView_(kViewLimit),
      layoutDependsOn_(kViewLimit),
      layoutsMeasured_(kViewLimit) {
    // Must come first: it fills tracked_, with which situationAfter() masks the switches.
    prepareTaps();
    const Effect& start = start_.under({}).effect;
    // states_ is still empty here, so situationAfter() runs the first frame even if the start
    // itself changes nothing. The state made here is number 0.
    stateFor({situationAfter(intern({}), start), static_cast<std::uint16_t>(*start.stage)});
    continued_.emplace(states_[0].situation, continuedAt(0, {}, start));

    // expand() appends to states_, so this goes by index until it catches up. Locks come only
    // then, since a state found late can still show a missing clue.
    Index next = 0;
    do {
        while (next < states_.size()) expand(next++);
    } while (releaseLocks());
}

void StateGraph::prepareTaps() {
    for (const RoomLab::Tap& tap : lab_.taps()) {
        // The size before the tap is added is its index, which keeps taps_ parallel to
        // RoomLab::taps().
        tapsOfView_[tap.view].push_back(taps_.size());
        layoutDependsOn_[tap.view] |= tap.shownWhen.with | tap.shownWhen.without;
        tracked_ |= layoutDependsOn_[tap.view];
        // The behaviour refers to the lab's own tap and to this graph, so the lab's list must not
        // change and the graph must not move while it is in use.
        taps_.push_back(
            {Behaviour([this, &tap](const Flags& flags) { return lab_.observeTap(tap, flags); })});
        taps_.back().picksUp = std::ranges::any_of(tap.calls, [](const std::string& call) {
            return call.find(".Item") != std::string::npos && call.find("get") != std::string::npos;
        });
    }
    for (const LockLayout& lock : lab_.file().locks) {
        std::uint64_t needed = 0;
        for (const LockLayout::Clue& clue : lock.clues) {
            // Each clue takes one bit of a 64-bit mask, counted across all locks of the room.
            if (clues_.size() == 64) lock.source.fail("too many clue views to explore");
            // The bit is the clue's place in clues_. If the first lock has two clues, it needs
            // bits 0 and 1 (mask 3), and the next lock's single clue is bit 2 (mask 4).
            needed |= 1ull << clues_.size();
            const SwitchTest test = lab_.testOf(clue.gate);
            clues_.push_back({lab_.viewId(clue.view), test});
            // Untracked, these objects would be masked out of the situation, and see() could not
            // tell whether the clue shows.
            tracked_ |= test.with | test.without;
        }
        const std::string check = lock.className + "." + std::string(lock.table->checkMethod);
        for (std::size_t tap = 0; tap < taps_.size(); ++tap) {
            if (std::ranges::count(lab_.taps()[tap].calls, check) == 0) continue;
            taps_[tap].lock = &lock;
            taps_[tap].cluesNeeded = needed;
        }
    }
    for (const View& view : lab_.file().views) {
        if (!view.menuOpens()) menuCovered_.insert(lab_.viewId(view.name));
    }
}

// Moves can carry kRetry or kSaveAndContinue instead of a tap's index. Those lie past the end of
// taps_ and give null.
const LockLayout* StateGraph::lockCheckedBy(std::size_t tap) const {
    return tap < taps_.size() ? taps_[tap].lock : nullptr;
}

// The pointers lead into the traces that the behaviours hold. What start_ observed is left out.
std::vector<const Effect*> StateGraph::effects() const {
    std::vector<const Effect*> all;
    for (const Trace& trace : imageSwitches_.traces()) all.push_back(&trace.effect);
    for (const TapInfo& tap : taps_) {
        for (const Trace& trace : tap.behaviour.traces()) all.push_back(&trace.effect);
    }
    return all;
}

void StateGraph::expand(Index index) {
    const State state = states_[index];
    if (state.ending) {
        // An ending has no taps. One that earns the mark is final; after any other the player
        // retries from the situation in which it came.
        if (!endings_[state.ending - 1].earnsMark)
            moves_.push_back({index, continueFrom(index), Move::kRetry});
        return;
    }

    // An open close-up covers the stage, so only its own taps count.
    const ViewId view = state.closeUp ? state.closeUp : state.stage;
    for (const std::size_t tap : tapsOfView_[view]) {
        if (!lab_.taps()[tap].shownWhen.holds(situations_[state.situation].value.switches)) continue;
        // A check is put off even if its clues are already seen; releaseLocks() decides on all of
        // them together.
        taps_[tap].lock ? void(waiting_.emplace_back(index, tap)) : follow(index, tap);
    }
    if (state.closeUp) return;
    openItems(index);
    if (!menuCovered_.contains(view)) moves_.push_back({index, continueFrom(index), Move::kSaveAndContinue});
}

/// With nothing selected, and with each item in the bar that the tap asks about.
template <class Visit>
void StateGraph::forEachSelection(Index situation, std::size_t tap, Visit&& visit) {
    // These flags hold no selection, because situationAfter() strips it. So the first run is the
    // one with nothing selected.
    const Flags& flags = situations_[situation].value.flags;
    Behaviour& behaviour = taps_[tap].behaviour;
    const Trace& bare = behaviour.under(flags);
    visit(0, bare.effect);
    // Selecting an item changes just its own flag. If the bare run never read that flag, the tap
    // would act the same with the item selected, so only items that were asked about are tried.
    for (const int flag : bare.flagsRead) {
        // Flag kItemCount + 3 gives item 3. A flag that is no selection flag falls outside 1 to
        // kItemCount and is skipped.
        const int item = flag - kItemCount;
        if (item < 1 || item > kItemCount || !inBar(flags, item)) continue;
        visit(item, behaviour.under(withSelected(flags, item)).effect);
    }
}

void StateGraph::follow(Index index, std::size_t tap) {
    const State from = states_[index];
    forEachSelection(from.situation, tap, [&](int item, const Effect& effect) {
        // An effect without a stage or close-up leaves the present one, while a close-up of
        // kNoView closes it.
        State to{situationAfter(from.situation, effect),
                 static_cast<std::uint16_t>(effect.stage.value_or(from.stage)),
                 static_cast<std::uint16_t>(effect.closeUp.value_or(from.closeUp))};
        // What shows only on the way to another situation cannot be looked at again, so it is no clue.
        const auto glimpse = [&](ViewId view) {
            to.situation == from.situation ? see(to.situation, view, index)
                                           : noteShown(to.situation, view, index);
        };
        for (const ViewId stage : effect.passed) glimpse(stage);

        // A pick-up that opens a close-up yet leaves the situation as it was has given the player
        // nothing new.
        if (taps_[tap].picksUp && effect.closeUp.value_or(kNoView) != kNoView &&
            to.situation == from.situation) {
            noteFlaw("repeated:" + lab_.taps()[tap].name, "this picks up an item that was already taken",
                     index);
        }
        if (!effect.ending.empty()) {
            auto known = std::ranges::find(endings_, effect.ending, &Ending::scene);
            if (known == endings_.end()) known = endings_.insert(known, {effect.ending, effect.earnsMark});
            // The first ending gets number 1, as 0 means still in the room.
            to.ending = static_cast<std::uint8_t>(known - endings_.begin() + 1);
        } else if (to.closeUp && !isUseful(to.situation, to.closeUp)) {
            // A close-up without use is counted as glimpsed and then dropped, so the tap leads to
            // the bare stage. Its clues count if the situation has not changed.
            glimpse(std::exchange(to.closeUp, kNoView));
        }
        const Index target = stateFor(to);
        if (target != index)
            moves_.push_back(
                {index, target, static_cast<std::uint16_t>(tap), static_cast<std::uint8_t>(item), &effect});
    });
}

void StateGraph::openItems(Index index) {
    const State from = states_[index];
    SituationInfo& info = situations_[from.situation];
    // What the items open depends on the situation and not on the stage, so it is worked out once
    // and reused for its other states.
    if (!info.openable) {
        info.openable.emplace();
        forEachSelection(from.situation, kOpenItemTap, [&](int item, const Effect& effect) {
            if (item == 0) return;
            if (!effect.closeUp) {
                return noteFlaw("no-close-up:" + std::to_string(item),
                                "this item is in the bar but will not open", index);
            }
            // A clue in the close-up counts as seen even if nothing can be done there and no move
            // is made to it.
            see(from.situation, *effect.closeUp, index);
            if (isUseful(from.situation, *effect.closeUp)) info.openable->emplace_back(item, *effect.closeUp);
        });
    }
    for (const auto& [item, closeUp] : *info.openable) {
        // The close-up opens over the present stage, and closing it leads back there. The move
        // carries no effect.
        const Index target = stateFor({from.situation, from.stage, static_cast<std::uint16_t>(closeUp)});
        moves_.push_back({index, target, kOpenItemTap, static_cast<std::uint8_t>(item)});
    }
}

StateGraph::Index StateGraph::continueFrom(Index index) {
    const Index situation = states_[index].situation;
    SituationInfo& info = situations_[situation];
    // Any state of a situation continues in the same place, so the restart is worked out once.
    if (!info.continued) {
        const Flags flags = info.value.flags;
        const Effect& start = start_.under(flags).effect;
        info.continued =
            stateFor({situationAfter(situation, start), static_cast<std::uint16_t>(*start.stage)});
        // Several situations may continue into the same one; the first of them provides the entry.
        continued_.try_emplace(states_[*info.continued].situation,
                               continuedAt(*info.continued, flags, start));
    }
    return *info.continued;
}

/// Lets the player check each lock whose whole clue can be seen in the same situation.
bool StateGraph::releaseLocks() {
    // True for checks that still lack a clue, so partition() returns the others. With bits 1 and 2
    // needed (6) and only bit 1 seen (2), 6 & ~2 = 4 and the check waits. A lock without clues
    // needs 0 and is released at once.
    const auto released = std::ranges::partition(waiting_, [this](const auto& check) {
        return (taps_[check.second].cluesNeeded & ~situations_[states_[check.first].situation].cluesSeen) !=
               0;
    });
    // Copied, since the erase below destroys the range.
    const std::vector checks(released.begin(), released.end());
    waiting_.erase(released.begin(), released.end());

    for (const auto& [state, tap] : checks) {
        const LockLayout& lock = *taps_[tap].lock;
        const Flags& flags = flagsAt(states_[state]);
        const bool isReady =
            std::ranges::all_of(lock.table->flagsNeeded(), [&](int flag) { return flags[flag]; });
        if (!isReady && !lock.clues.empty()) {
            noteFlaw("refuses:" + lock.className, "its clue can be seen, yet it refuses the combination",
                     state);
        }
        // A check that refuses is followed as well, as it may still show something.
        follow(state, tap);
    }
    return !checks.empty();
}

StateGraph::Index StateGraph::situationAfter(Index situation, const Effect& effect) {
    const Situation& before = situations_[situation].value;
    // Clearing and hiding are applied last, so they win over setting and showing in the same
    // effect.
    Situation after{((before.flags | effect.set) & ~effect.cleared) & ~kSelection,
                    (before.switches | effect.shown) & ~effect.hidden & tracked_};
    // Situation 0 stands for "not started", and has not had its first frame.
    if (after == before && !states_.empty()) return situation;
    // The image switches get one frame under the new flags, and only what they show and hide is
    // taken over.
    const Effect& frame = imageSwitches_.under(after.flags).effect;
    after.switches = (after.switches | frame.shown) & ~frame.hidden & tracked_;
    return intern(after);
}

// Starts from no objects at all, unlike situationAfter(), which builds on the situation before. It
// does not mask with tracked_, because drawings can depend on objects that no tap or clue does.
StateGraph::Continued StateGraph::continuedAt(Index state, const Flags& flags, const Effect& start) {
    const Flags after = ((flags | start.set) & ~start.cleared) & ~kSelection;
    const Effect& frame = imageSwitches_.under(after).effect;
    return {state, (start.shown | frame.shown) & ~frame.hidden, &frame};
}

// Equal situations share one index, so indices can be compared in place of flags and switches.
StateGraph::Index StateGraph::intern(const Situation& situation) {
    const auto [place, isNew] =
        situationIndex_.try_emplace(situation, static_cast<Index>(situations_.size()));
    if (isNew) situations_.push_back({situation});
    return place->second;
}

StateGraph::Index StateGraph::stateFor(const State& state) {
    std::vector<Index>& known = situations_[state.situation].states;
    for (const Index index : known) {
        const State& other = states_[index];
        if (other.stage == state.stage && other.closeUp == state.closeUp && other.ending == state.ending)
            return index;
    }
    const auto index = static_cast<Index>(states_.size());
    known.push_back(index);
    states_.push_back(state);
    // Seeing is recorded once per state, when it is new. An ending shows no view of the room.
    if (!state.ending) see(state.situation, state.closeUp ? state.closeUp : state.stage, index);
    return index;
}

bool StateGraph::isUseful(Index situation, ViewId closeUp) {
    SituationInfo& info = situations_[situation];
    // The close-up's rank is its bit, so ranks must stay below 64, the room that Views leaves for
    // them.
    const std::uint64_t bit = 1ull << (closeUp - kFirstCloseUp);
    if (info.closeUpsKnown & bit) return info.closeUpsUseful & bit;

    info.closeUpsKnown |= bit;
    for (const std::size_t tap : tapsOfView_[closeUp]) {
        if (!lab_.taps()[tap].shownWhen.holds(info.value.switches)) continue;
        // A check makes the close-up useful without being run, as its clues may not have been seen
        // yet.
        if (taps_[tap].lock) {
            info.closeUpsUseful |= bit;
            continue;
        }
        forEachSelection(situation, tap, [&](int, const Effect& effect) {
            const ViewId next = effect.closeUp.value_or(kNoView);
            // A button that merely closes the close-up gives kNoView, no stage and the same
            // situation, so it does not count.
            const bool movesOn =
                effect.stage || !effect.ending.empty() || (next != kNoView && next != closeUp);
            if (movesOn || situationAfter(situation, effect) != situation) info.closeUpsUseful |= bit;
        });
    }
    return info.closeUpsUseful & bit;
}

void StateGraph::see(Index situation, ViewId view, Index from) {
    SituationInfo& info = situations_[situation];
    info.viewsSeen.set(view);
    // Clues are noted before the return below, since a clue can depend on objects that the view's
    // taps do not.
    for (std::size_t i = 0; i < clues_.size(); ++i) {
        if (clues_[i].view == view && clues_[i].shownWhen.holds(info.value.switches))
            info.cluesSeen |= 1ull << i;
    }

    // Each layout is measured once per view. If the taps depend on objects 3 and 7, situations
    // with {3, 9} and {3} both give {3}.
    const Switches layout = info.value.switches & layoutDependsOn_[view];
    if (std::ranges::count(layoutsMeasured_[view], layout) > 0) return;
    layoutsMeasured_[view].push_back(layout);
    noteShown(situation, view, from);
    const RoomLab::TapLayout taps = lab_.measureTaps(view, layout);
    for (const std::string& tap : taps.cramped) {
        noteFlaw("cramped:" + tap, "the taps and arrows above this one leave it no free 130 x 130", from);
    }
    for (const std::string& tap : taps.underArrows) {
        noteFlaw(std::string(kUnderArrow) + tap, "an arrow lies over this tap", from);
    }
}

// Marks no clue, which is what sets it apart from see(). The first sighting of a view is kept.
void StateGraph::noteShown(Index situation, ViewId view, Index from) {
    situations_[situation].viewsSeen.set(view);
    viewsShown_.try_emplace(view, Sighting{from, situations_[situation].value.flags});
}

// The first state to show a flaw is kept; later ones with the same key are dropped.
void StateGraph::noteFlaw(const std::string& key, const std::string& message, Index state) {
    flaws_.try_emplace(key, Flaw{message, state});
}

}  // namespace doors
