#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>

#include "explore/behaviour.h"

namespace doors {

/// What the key of the flaw of a tap that an arrow lies over starts with.
inline constexpr std::string_view kUnderArrow = "under-arrow:";
/// And of a thing that the player changed, which two views show differently after Continue.
inline constexpr std::string_view kDisagrees = "disagrees:";

/// Every state of a room that a player can reach, and the taps between them. The selection is no part of
/// a state, since the item bar can always change it: it belongs to the tap. Nor is a close-up in which
/// nothing can be done.
class StateGraph {
public:
    using Index = std::uint32_t;
    /// One bit per ViewId.
    using Views = std::bitset<kFirstCloseUp + 64>;

    /// The flags, and the objects on which taps or clues depend.
    struct Situation {
        Flags flags;
        Switches switches;

        bool operator==(const Situation&) const = default;
    };
    struct State {
        Index situation;
        std::uint16_t stage;
        std::uint16_t closeUp;
        /// Counts from 1 into `endings`; 0 while still in the room.
        std::uint8_t ending;
    };
    struct Move {
        static constexpr std::uint16_t kSaveAndContinue = 0xffff;
        static constexpr std::uint16_t kRetry = 0xfffe;

        Index from;
        Index to;
        /// An index into RoomLab::taps, or one of the above.
        std::uint16_t tap;
        /// 0 for none.
        std::uint8_t selectedItem;
        /// What the tap did, if it is one.
        const Effect* effect = nullptr;
    };
    struct Ending {
        std::string scene;
        bool earnsMark;
    };

    /// Searches the whole room. State 0 is a new game.
    explicit StateGraph(RoomLab& lab);

    const std::vector<State>& states() const { return states_; }
    const std::vector<Move>& moves() const { return moves_; }
    const std::vector<Ending>& endings() const { return endings_; }
    std::size_t situationCount() const { return situations_.size(); }
    const Flags& flagsAt(const State& state) const { return situations_[state.situation].value.flags; }
    const Flags& flagsOf(Index situation) const { return situations_[situation].value.flags; }
    /// The views that showed in a situation, if only on the way through it.
    const Views& viewsSeenIn(Index situation) const { return situations_[situation].viewsSeen; }
    /// The lock that a tap checks, or null.
    const LockLayout* lockCheckedBy(std::size_t tap) const;

    /// When a view first showed: the state at or from which it did, and the flags under which.
    struct Sighting {
        Index state;
        Flags flags;
    };
    const std::map<ViewId, Sighting>& viewsShown() const { return viewsShown_; }
    /// The effects that the taps and the image switches were seen to have.
    std::vector<const Effect*> effects() const;
    /// A situation in which a game can be continued: every object's state just after Continue, and the frame
    /// of the image switches that holds them to the flags.
    struct Continued {
        Index state;
        Switches objects;
        const Effect* frame;
    };
    const std::map<Index, Continued>& continued() const { return continued_; }

    /// A fault met on the way, by its key; with what is wrong, and the first state that shows it.
    struct Flaw {
        std::string message;
        Index state;
    };
    const std::map<std::string, Flaw>& flaws() const { return flaws_; }

private:
    struct Clue {
        ViewId view;
        SwitchTest shownWhen;
    };
    struct TapInfo {
        Behaviour behaviour;
        const LockLayout* lock = nullptr;
        std::uint64_t cluesNeeded = 0;
        bool picksUp = false;
    };
    struct SituationInfo {
        Situation value;
        std::vector<Index> states;
        std::uint64_t cluesSeen = 0;
        Views viewsSeen;
        /// By rank: the close-ups that have been looked into, and those in which something can be done.
        std::uint64_t closeUpsKnown = 0;
        std::uint64_t closeUpsUseful = 0;
        /// The items whose close-up is worth opening, with that close-up.
        std::optional<std::vector<std::pair<int, ViewId>>> openable;
        std::optional<Index> continued;
    };
    struct Hash {
        std::size_t operator()(const Situation& situation) const;
    };

    void prepareTaps();
    void expand(Index state);
    void follow(Index state, std::size_t tap);
    void openItems(Index state);
    Index continueFrom(Index state);
    bool releaseLocks();
    template <class Visit>
    void forEachSelection(Index situation, std::size_t tap, Visit&& visit);

    Index situationAfter(Index situation, const Effect& effect);
    /// Every object, not just those tracked, as a scene that has just started shows them under these flags.
    Continued continuedAt(Index state, const Flags& flags, const Effect& start);
    Index intern(const Situation& situation);
    Index stateFor(const State& state);
    bool isUseful(Index situation, ViewId closeUp);
    void see(Index situation, ViewId view, Index from);
    void noteShown(Index situation, ViewId view, Index from);
    void noteFlaw(const std::string& key, const std::string& message, Index state);

    RoomLab& lab_;
    Behaviour start_;
    Behaviour imageSwitches_;
    std::deque<TapInfo> taps_;
    std::vector<std::vector<std::size_t>> tapsOfView_;
    std::vector<Clue> clues_;
    Switches tracked_;
    /// Per view: the objects that its taps depend on, and the settings of them that have been measured.
    std::vector<Switches> layoutDependsOn_;
    std::vector<std::vector<Switches>> layoutsMeasured_;
    std::set<ViewId> menuCovered_;

    std::deque<SituationInfo> situations_;
    std::unordered_map<Situation, Index, Hash> situationIndex_;
    std::vector<State> states_;
    std::vector<Move> moves_;
    std::vector<Ending> endings_;
    /// Checks of locks whose clue has not been seen yet: the state, and the tap.
    std::vector<std::pair<Index, std::size_t>> waiting_;
    std::map<ViewId, Sighting> viewsShown_;
    std::map<std::string, Flaw> flaws_;
    std::map<Index, Continued> continued_;
};

}  // namespace doors
