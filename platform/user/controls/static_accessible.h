// Static texts as a screen reader sees them: labels whose name and text are
// what they show ('&' marks removed unless SS_NOPREFIX), icons, and the plain
// rectangles, which are decoration and stand nowhere in the tree.
#pragma once

#include "platform/user/core/accessible_kind.h"

namespace platform::user {

class StaticAccessible : public AccessibleKind {
public:
    bool exposed(const Window& w) const override;
    void describe(const Window& w, host::AccessibleNode& node) const override;
};

}  // namespace platform::user
