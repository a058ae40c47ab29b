#pragma once

#include "framework/rule_component.h"
#include "puzzles/puzzle_tables.h"

namespace doors {

/// A row of dials that the player taps through their values, and a check that compares them with the
/// combination. The values are no flags: they are not saved, and start afresh with the scene.
class DialLock : public RuleComponent {
public:
    DialLock(int room, const LockTable& table);

private:
    void declareDials();
    void validate() const override;
    void turn(std::size_t dial);
    void check();

    const LockTable& table_;
    Rule succeed_;
    std::vector<Ref<SceneObject>> dialObjects_;
    /// Indexed by value, for all dials together.
    std::vector<Sprite> pictures_;
    std::vector<int> values_;
};

}  // namespace doors
