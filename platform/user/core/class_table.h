// The registered window classes. Names are compared ignoring case (in the ANSI
// code page); a name may be registered once. The standard controls and the
// custom-control library register their classes here as global classes, which
// every instance finds.
#pragma once

#include <memory>
#include <vector>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

class ClassTable {
public:
    // False for a missing name or procedure, or a name already registered.
    bool add(const WNDCLASS& wc, bool global);
    // False when no such class of that instance exists or a window still uses it.
    bool remove(LPCSTR name, HINSTANCE instance);
    std::shared_ptr<WindowClass> find(LPCSTR name) const;

    static bool same_name(LPCSTR a, LPCSTR b);

private:
    std::vector<std::shared_ptr<WindowClass>> classes_;
};

}  // namespace platform::user
