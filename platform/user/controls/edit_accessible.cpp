#include "platform/user/controls/edit_accessible.h"

#include "platform/kernel/codepage.h"

namespace platform::user {

void EditAccessible::describe(const Window& w, host::AccessibleNode& node) const {
    node.role = host::AccessibleRole::Text;
    node.name.clear();
    node.states |= host::kStateFocusable;
    if (!(w.style & ES_READONLY)) node.states |= host::kStateEditable;
    node.states |= (w.style & ES_MULTILINE) ? host::kStateMultiLine : host::kStateSingleLine;
    node.has_text = true;
    // Each character of the code page is one character of the text, so the
    // field's byte offsets are the offsets a reader counts in.
    node.text = kernel::ansi_to_utf8(w.text);
    LRESULT selection = SendMessage(w.handle, EM_GETSEL, 0, 0);
    node.selection_start = LOWORD(selection);
    node.selection_end = HIWORD(selection);
    node.caret = node.selection_end;
}

}  // namespace platform::user
