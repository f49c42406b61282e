// The window classes of the standard controls: "STATIC", "EDIT", "BUTTON",
// "SCROLLBAR", "LISTBOX" and "COMBOBOX" with its dropped list. They are system
// classes, registered once when the window manager starts, and stay across its
// resets.
#pragma once

namespace platform::user {

void register_standard_classes();

}  // namespace platform::user
