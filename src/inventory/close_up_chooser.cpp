/*
 * Builds one open method per item from the choices, each guarded by that item's selected flag.
 */
#include "inventory/close_up_chooser.h"

#include "inventory/item_flags.h"

namespace doors {

CloseUpChooser::CloseUpChooser(int room, const Handlers& choices) : RuleComponent(room) {
    objectField("PanelItems");
    closeUpMethods();
    for (int item = 1; item <= kItemCount; ++item) {
        // Item 1 reads index 0, and at throws if the table has fewer choices than there are items.
        const Handler& choice = choices.at(item - 1);
        method(std::string(choice.name), [this, item, choose = bind(choice.clauses)] {
            if (flags().get(item_flag::selected(item))) choose();
        });
    }
}

}  // namespace doors
