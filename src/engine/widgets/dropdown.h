#pragma once

#include "engine/widgets/option_list.h"
#include "engine/widgets/text.h"

namespace doors {

/// Shows the chosen option in its caption, and opens the list of all options when it is tapped.
class Dropdown : public Control {
public:
    Dropdown();

    const std::vector<Option>& options() const { return list_->options(); }
    /// Replaces the options. The chosen index stays, and the listener is not told.
    void setOptions(std::vector<Option> options);

    int value() const { return value_; }
    /// An index outside the options is ignored.
    void setValue(int index);
    /// `listener` is given the new index whenever the choice changes.
    void listen(std::function<void(int)> listener) { listener_ = std::move(listener); }

    void onRelease(Vec2 point, bool inside) override;

private:
    bool hasOption(int index) const { return index >= 0 && index < std::ssize(options()); }
    void showCaption();

    Ref<Text> caption_;
    /// The object that holds the list, active while the dropdown is open.
    Ref<SceneObject> popup_;
    Ref<OptionList> list_;
    int value_ = 0;
    std::function<void(int)> listener_;
};

}  // namespace doors
