// Edit fields as a screen reader sees them: editable text (single- or
// multi-line) with its caret and selection, named by the static text that
// labels it.
#pragma once

#include "platform/user/core/accessible_kind.h"

namespace platform::user {

class EditAccessible : public AccessibleKind {
public:
    void describe(const Window& w, host::AccessibleNode& node) const override;
    bool labelled_by_text() const override { return true; }
};

}  // namespace platform::user
