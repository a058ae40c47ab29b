/*
 * Binds the rules of a table once, then runs them all on each update or by name through methods.
 */
#include "framework/switch_board.h"

namespace doors {

SwitchBoard::SwitchBoard(int room, const SwitchTable& table, Access access) : RuleComponent(room) {
    objectFields(table.objects);

    std::map<std::string, std::vector<std::size_t>> rulesByName;
    for (const Handler& rule : table.rules) {
        // Positions are kept because rules_ may move its elements as it grows. Rules named A, B, A
        // give A the positions 0 and 2, and B the position 1.
        rulesByName[std::string(rule.name)].push_back(rules_.size());
        rules_.push_back(bind(rule.clauses));
    }
    for (const auto& [name, indexes] : rulesByName) {
        // The positions are copied into the body, since the map is gone once the constructor ends.
        const Rule body = [this, indexes = indexes] {
            for (const std::size_t index : indexes) rules_[index]();
        };
        access == Access::Public ? method(name, body) : privateMethod(name, body);
    }
}

void SwitchBoard::onUpdate() {
    for (const Rule& rule : rules_) rule();
}

}  // namespace doors
