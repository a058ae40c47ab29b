#pragma once

#include "framework/rule_component.h"

namespace doors {

/// Shows and hides objects by the room's flags, running all of its rules in order every frame. It serves
/// for the pictures of a room's stages and for the layers of its item icons.
class SwitchBoard : public RuleComponent {
public:
    enum class Access { Private, Public };

    /// Each rule is also a method. Rules that share a name make one method, which runs them all.
    SwitchBoard(int room, const SwitchTable& table, Access access);

private:
    void onUpdate() override;

    std::vector<Rule> rules_;
};

}  // namespace doors
