// Buttons as a screen reader sees them: push buttons (the default one marked),
// check boxes and radio buttons with their check mark, group boxes as panels.
// It reads only what every button class answers (its dialog code, BM_GETCHECK,
// BM_GETSTATE), so the custom-control library's buttons use it too. Pressing
// one does what the keyboard does: a push button clicks where it stands, as
// its mnemonic would; a check box or radio button gets the Space bar.
#pragma once

#include "platform/user/core/accessible_kind.h"

namespace platform::user {

class ButtonAccessible : public AccessibleKind {
public:
    void describe(const Window& w, host::AccessibleNode& node) const override;
    bool act(Window& w, int item, int action) const override;
};

}  // namespace platform::user
