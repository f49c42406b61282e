/*
 * Shows a message box through the platform's runner, which does the work in either case; this code
 * only picks the look, the library's own or the plain one.
 */
#include "platform/custom_controls/library_message_box.h"

#include "platform/custom_controls/control_library.h"
#include "platform/custom_controls/library_icons.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/dialogs/message_box_icon.h"

namespace platform::controls {

namespace {

user::MessageBoxLook library_look() {
    user::MessageBoxLook look;
    look.dialog_class = kDialogClass;
    look.button_class = kButtonClass;
    // The name points to a constant string, so it outlives the temporary WNDCLASS it is read from.
    look.icon_class = LibraryIcons::window_class().lpszClassName;
    look.font_face = "MS Sans Serif";
    look.font_points = 8;
    look.button_units = {36, 24};  // the size of the library's own faces
    return look;
}

}  // namespace

WNDCLASS LibraryMessageBox::icon_class() { return LibraryIcons::window_class(); }

int LibraryMessageBox::show(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    // library_look names window classes that exist only while the library is loaded, so without it
    // the plain look is used.
    if (!ControlLibrary::loaded())
        return user::MessageBoxRunner::run(owner, text, caption, style, user::MessageBoxIcon::plain_look());
    user::MessageBoxLook look = library_look();
    return user::MessageBoxRunner::run(owner, text, caption, style, look);
}

}  // namespace platform::controls
