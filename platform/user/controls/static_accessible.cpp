/*
 * Decides from a static control's style bits whether it appears in the accessible tree, and fills
 * in its node as an icon or a label.
 */
#include "platform/user/controls/static_accessible.h"

namespace platform::user {

namespace {

DWORD type_of(const Window& w) { return w.style & 0x1F; }

}  // namespace

bool StaticAccessible::exposed(const Window& w) const {
    DWORD t = type_of(w);
    return t != SS_BLACKRECT && t != SS_GRAYRECT && t != SS_WHITERECT;
}

void StaticAccessible::describe(const Window& w, host::AccessibleNode& node) const {
    if (type_of(w) == SS_ICON) {
        node.role = host::AccessibleRole::Icon;
        // An icon's window text names the resource to load, so it is not offered as a readable
        // name.
        node.name.clear();
        return;
    }
    node.role = host::AccessibleRole::Label;
    node.name = accessible_name(w.text, !(w.style & SS_NOPREFIX));
    node.has_text = true;
    node.text = node.name;
}

}  // namespace platform::user
