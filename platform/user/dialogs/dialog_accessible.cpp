/*
 * Describes a dialog to screen readers from the dialog state attached to its window. Describing
 * relies on that state being there, so a window must be claimed first.
 */
#include "platform/user/dialogs/dialog_accessible.h"

#include "platform/kernel/codepage.h"
#include "platform/user/dialogs/dialog_window.h"
#include "platform/user/dialogs/message_box.h"

namespace platform::user {

bool DialogAccessible::claims(const Window& w) const { return DialogWindow::of(w.handle) != nullptr; }

void DialogAccessible::describe(const Window& w, host::AccessibleNode& node) const {
    const DialogWindow* d = DialogWindow::of(w.handle);
    // A dialog inside another window is a panel even if it is modal.
    if (w.parent) {
        node.role = host::AccessibleRole::Panel;
        return;
    }
    node.role = d->modal ? host::AccessibleRole::Dialog : host::AccessibleRole::Frame;
    if (d->modal) node.states |= host::kStateModal;
    std::string text;
    // Tested last, so the alert role replaces the one chosen above while the modal state stays
    // set.
    if (MessageBoxRunner::text_of(w.handle, text)) {
        node.role = host::AccessibleRole::Alert;
        node.description = kernel::ansi_to_utf8(text);
        node.has_text = true;
        node.text = node.description;
    }
}

}  // namespace platform::user
