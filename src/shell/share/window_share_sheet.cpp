/*
 * Shows a share request in a panel, whose buttons act on the request opened last.
 */
#include "shell/share/window_share_sheet.h"

namespace doors {

WindowShareSheet::WindowShareSheet() {
    field("sheet", sheet_);
    field("picture", picture_);
    field("subject", subject_);
    field("text", text_);
    method("OpenPicture", [this] { platform().system.openFile(request_.file); });
    method("CopyText", [this] { platform().system.copyText(request_.text); });
    method("Close", [this] { sheet_->setActive(false); });
}

void WindowShareSheet::open(const ShareRequest& request) {
    // Kept as a copy, since the buttons are pressed after open has returned and the caller's
    // request may be gone.
    request_ = request;
    picture_->setSprite({request.file.string()});
    subject_->setText(request.subject);
    text_->setText(request.text);
    sheet_->setActive(true);
}

}  // namespace doors
