/*
 * Opens a popup list on a tap; the pick closes it and goes through setValue, which updates the
 * caption and tells the listener.
 */
#include "engine/widgets/dropdown.h"

namespace doors {

Dropdown::Dropdown() {
    field("caption", caption_);
    field("popup", popup_);
    field("list", list_);
    field("value", value_);
}

void Dropdown::setOptions(std::vector<Option> options) {
    list_->setOptions(std::move(options));
    // The kept index may now mean another text, or none.
    showCaption();
}

void Dropdown::setValue(int index) {
    if (index == value_ || !hasOption(index)) return;
    value_ = index;
    showCaption();
    if (listener_) listener_(index);
}

void Dropdown::showCaption() {
    caption_->setText(hasOption(value_) ? options()[value_].text : "");
}

void Dropdown::onRelease(Vec2, bool inside) {
    if (!inside) return;
    popup_->setActive(true);
    // The list keeps this callback, so it holds a Ref rather than a plain pointer.
    list_->offer(value_, [self = Ref(this)](int index) {
        self->popup_->setActive(false);
        self->setValue(index);
    });
}

}  // namespace doors
