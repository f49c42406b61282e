#include "platform/custom_controls/control_library.h"

#include <array>

#include "platform/custom_controls/bitmap_button.h"
#include "platform/custom_controls/check_button.h"
#include "platform/custom_controls/library_dialog_proc.h"
#include "platform/custom_controls/library_message_box.h"
#include "platform/custom_controls/shade_panel.h"
#include "platform/user/controls/button_accessible.h"
#include "platform/kernel/libraries.h"
#include "platform/user/core/window_manager.h"

namespace platform::controls {

namespace {

std::array<WNDCLASS, 6> library_classes() {
    return {LibraryDialogProc::window_class(),
            BitmapButton::window_class(),
            ShadePanel::window_class(),
            CheckButton::window_class(CheckButton::Kind::Radio),
            CheckButton::window_class(CheckButton::Kind::Check),
            LibraryMessageBox::icon_class()};
}

}  // namespace

// The library's windows as a screen reader sees them, whether it is loaded or not.
void ControlLibrary::register_with_kernel() {
    kernel::register_library(kLibraryName, load, free);
    auto button = std::make_shared<user::ButtonAccessible>();
    for (const char* name : {kButtonClass, kRadioClass, kCheckClass}) user::register_accessible_kind(name, button);
    // Panels are drawn behind the controls they group and name nothing; the
    // box's icon is said by its text.
    auto decoration = std::make_shared<user::NotExposed>();
    user::register_accessible_kind(kShadeClass, decoration);
    user::register_accessible_kind(LibraryMessageBox::icon_class().lpszClassName, decoration);
}

// One class stands for the whole set, since load and free treat the six together. The answer comes
// from the window manager's class table, with no flag kept here that could disagree with it.
bool ControlLibrary::loaded() { return user::window_manager().classes().find(kButtonClass) != nullptr; }

bool ControlLibrary::load() {
    for (const WNDCLASS& wc : library_classes()) user::register_system_class(wc);
    return loaded();
}

void ControlLibrary::free() {
    for (const WNDCLASS& wc : library_classes()) UnregisterClass(wc.lpszClassName, 0);
}

}  // namespace platform::controls
