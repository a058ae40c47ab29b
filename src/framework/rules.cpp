/*
 * Builds the entries of the rule tables as plain data; nothing is carried out here. Each action
 * function fills in its kind and the members that RuleComponent reads for that kind, and the rest
 * keep their defaults. The clause functions join a guard with a list of actions.
 */
#include "framework/rules.h"

namespace doors {

Guard::Guard(std::initializer_list<FlagTest> list) : tests(list) {}

std::vector<std::string> FieldNames::expand() const {
    // Numbered series start at 1 or above, as 0 marks a single name that is used as it stands.
    if (first == 0) return {std::string(stem)};
    std::vector<std::string> names;
    // Both ends are included. If last is below first, the list is empty, and an action on it does
    // nothing.
    for (int number = first; number <= last; ++number) {
        names.push_back(std::string(stem) + std::to_string(number));
    }
    return names;
}

namespace rule {

using enum Action::Kind;

Clause when(std::initializer_list<FlagTest> all, std::initializer_list<Action> actions) {
    // Both lists are copied into vectors, because the array behind an initializer_list does not
    // outlive the call that made it.
    return {all, actions};
}

Clause whenAny(std::initializer_list<FlagTest> any, std::initializer_list<Action> actions) {
    Clause clause{any, actions};
    // The guard's constructor takes only tests, so the mode is changed afterwards.
    clause.guard.any = true;
    return clause;
}

Clause always(std::initializer_list<Action> actions) {
    return when({}, actions);
}

Clause otherwise(std::initializer_list<Action> actions) {
    // The same value as always() gives: a guard without tests holds every time. Clauses placed
    // after it in a handler would not be reached.
    return when({}, actions);
}

Action set(int flag) {
    return {.kind = Set, .number = flag};
}

Action clear(int flag) {
    return {.kind = Clear, .number = flag};
}

Action markCleared(int globalFlag) {
    // The number is a flag of the global store, not of the room's own.
    return {.kind = MarkCleared, .number = globalFlag};
}

Action sound(int number) {
    return {.kind = Sound, .number = number};
}

Action stage(int number) {
    return {.kind = Stage, .number = number};
}

Action closeUp(int item, int look) {
    return {.kind = CloseUp, .number = item, .look = look};
}

Action show(std::string_view field) {
    return {.kind = Show, .name = field};
}

Action hide(std::string_view field) {
    return {.kind = Hide, .name = field};
}

Action showEach(std::string_view stem, int last) {
    // Only the upper end is stored; RuleComponent starts the series at 1.
    return {.kind = ShowEach, .name = stem, .number = last};
}

Action hideFrame(int item) {
    // No name is needed, since RuleComponent supplies the stem Waku.
    return {.kind = HideFrame, .number = item};
}

Action raise(std::string_view field, int height, float duration, float delay) {
    // The height travels in number as an int and becomes a float when the rule runs.
    return {.kind = Raise, .name = field, .number = height, .duration = duration, .delay = delay};
}

Action play(std::string_view field) {
    return {.kind = Play, .name = field};
}

Action stop(std::string_view field) {
    return {.kind = Stop, .name = field};
}

Action call(std::string_view method) {
    return {.kind = Call, .name = method};
}

Action later(float delay, std::string_view method) {
    return {.kind = Later, .name = method, .delay = delay};
}

Action fade(std::string_view scene, float duration) {
    return {.kind = Fade, .name = scene, .duration = duration};
}

Action saveRoom() {
    return {.kind = SaveRoom};
}

Action saveGlobal() {
    return {.kind = SaveGlobal};
}

Action destroySelf() {
    return {.kind = DestroySelf};
}

}  // namespace rule
}  // namespace doors
