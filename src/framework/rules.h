#pragma once

// The vocabulary in which the rooms' tables are written. RuleComponent carries the tables out.
// Every name in a table is a string literal, so the tables only point at them.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace doors {

/// A room flag and the value that it must have. A bare number means that it must be set.
struct FlagTest {
    constexpr FlagTest(int number, bool value = true) : flag(number), set(value) {}

    int flag;
    bool set;
};

/// Tests that must all hold, or with `any` at least one. They are made in order, and only as far as needed.
struct Guard {
    Guard() = default;
    Guard(std::initializer_list<FlagTest> list);

    std::vector<FlagTest> tests;
    bool any = false;
};

/// One thing that a rule does. The functions in `rule` make them, and show which members each kind uses.
struct Action {
    enum class Kind {
        Set,
        Clear,
        MarkCleared,
        Sound,
        Stage,
        CloseUp,
        Show,
        Hide,
        ShowEach,
        HideFrame,
        Raise,
        Play,
        Stop,
        Call,
        Later,
        Fade,
        SaveRoom,
        SaveGlobal,
        DestroySelf,
    };

    Kind kind;
    /// A field, a method or a scene.
    std::string_view name;
    int number = 0;
    int look = 0;
    float duration = 0;
    float delay = 0;
};

using Actions = std::vector<Action>;

struct Clause {
    Guard guard;
    Actions actions;
};

/// The first clause whose guard holds performs its actions in order. If none holds, nothing happens.
using Clauses = std::vector<Clause>;

/// A method of a component.
struct Handler {
    std::string_view name;
    Clauses clauses;
};

using Handlers = std::vector<Handler>;

/// The name of a scene object field, or a series of numbered ones.
struct FieldNames {
    constexpr FieldNames(const char* name) : stem(name) {}
    constexpr FieldNames(std::string_view name, int from, int to) : stem(name), first(from), last(to) {}

    std::vector<std::string> expand() const;

    std::string_view stem;
    int first = 0;
    int last = 0;
};

/// In the order of declaration.
using Fields = std::vector<FieldNames>;

/// Objects that follow the flags, and the rules by which they do. A rule that only hides never shows again.
struct SwitchTable {
    Fields objects;
    Handlers rules;
};

namespace rule {

/// ("Kesi", 1, 3) is Kesi1, Kesi2 and Kesi3.
constexpr FieldNames series(std::string_view stem, int first, int last) {
    return {stem, first, last};
}

/// The flag must be clear.
constexpr FlagTest no(int flag) {
    return {flag, false};
}

Clause when(std::initializer_list<FlagTest> all, std::initializer_list<Action> actions);
Clause whenAny(std::initializer_list<FlagTest> any, std::initializer_list<Action> actions);
/// A handler's only clause.
Clause always(std::initializer_list<Action> actions);
/// A handler's last clause.
Clause otherwise(std::initializer_list<Action> actions);

Action set(int flag);
Action clear(int flag);
/// Sets an ending's clear mark, which is a global flag.
Action markCleared(int globalFlag);
Action sound(int number);

/// Moves the object in field PanelRooms.
Action stage(int number);
/// Moves the object in field PanelItems.
Action closeUp(int item, int look);

Action show(std::string_view field);
Action hide(std::string_view field);
/// Shows the objects of a series from 1 to `last`.
Action showEach(std::string_view stem, int last);
/// Hides the frame of an item's slot, which is in field Waku1 to Waku10.
Action hideFrame(int item);
/// Glides an object straight up to a height.
Action raise(std::string_view field, int height, float duration, float delay);

/// Starts and stops the audio source in a field.
Action play(std::string_view field);
Action stop(std::string_view field);

/// Runs another method of the same component, at once or after a delay.
Action call(std::string_view method);
Action later(float delay, std::string_view method);

Action fade(std::string_view scene, float duration);
Action saveRoom();
Action saveGlobal();
/// From then on the component takes no calls, and its delayed calls are dropped.
Action destroySelf();

}  // namespace rule
}  // namespace doors
