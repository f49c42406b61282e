// Scroll bar controls as a screen reader sees them: a scroll bar with its
// range and position as its value, named by the static text that labels it.
// Setting the value does what dragging the thumb there does: the parent is
// told the thumb moved and was let go, and moves the bar itself in answer.
#pragma once

#include "platform/user/core/accessible_kind.h"

namespace platform::user {

class ScrollBarAccessible : public AccessibleKind {
public:
    void describe(const Window& w, host::AccessibleNode& node) const override;
    bool labelled_by_text() const override { return true; }
    bool set_value(Window& w, double value) const override;
};

}  // namespace platform::user
