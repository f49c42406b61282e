// Dialogs as a screen reader sees them, whatever their class: a message box
// is an alert whose text is the box's text, a dialog run modally is a modal
// dialog, and a modeless one that stands on its own (a program's main window
// made from a template) is a frame.
#pragma once

#include "platform/user/core/accessible_kind.h"

namespace platform::user {

class DialogAccessible : public AccessibleKindByState {
public:
    bool claims(const Window& w) const override;
    void describe(const Window& w, host::AccessibleNode& node) const override;
};

}  // namespace platform::user
