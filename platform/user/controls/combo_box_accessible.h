// Drop-down combo boxes as a screen reader sees them: a combo box named by
// the static text that labels it, expanded while its list is dropped down,
// with that list as its child and the list's selection as its own (its
// selection counts the list's items). Pressing
// it drops the list down or closes it, as F4 does; selecting an item is
// choosing it with the list closed (CBN_SELCHANGE to the parent).
#pragma once

#include "platform/user/core/accessible_kind.h"

namespace platform::user {

class ComboBoxAccessible : public AccessibleKind {
public:
    void describe(const Window& w, host::AccessibleNode& node) const override;
    bool labelled_by_text() const override { return true; }
    HWND adopted(const Window& w) const override;
    bool act(Window& w, int item, int action) const override;
    bool select(Window& w, int item, bool selected) const override;
};

}  // namespace platform::user
