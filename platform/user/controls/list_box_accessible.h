// List boxes as a screen reader sees them: a list named by the static text
// that labels it, whose children are its items, made only when one is asked
// for. An item shows its text, whether it is selected, has the caret or is
// scrolled into view, and where it is drawn. A combo box's dropped list is
// shown under its combo box. Selecting an item does what clicking it does
// (LBN_SELCHANGE to the parent); activating it is a double click (LBN_DBLCLK
// after the selection).
#pragma once

#include "platform/user/core/accessible_kind.h"

namespace platform::user {

class ListBoxAccessible : public AccessibleKind {
public:
    void describe(const Window& w, host::AccessibleNode& node) const override;
    bool labelled_by_text() const override { return true; }
    HWND adopter(const Window& w) const override;

    int item_count(const Window& w) const override;
    void describe_item(const Window& w, int index, host::AccessibleNode& node) const override;
    int item_at(const Window& w, POINT screen) const override;

    bool act(Window& w, int item, int action) const override;
    bool select(Window& w, int item, bool selected) const override;
};

}  // namespace platform::user
