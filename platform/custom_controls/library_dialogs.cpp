/*
 * Packs the caller's arguments into one dialog request, which the dialog manager then opens as a
 * modeless window or runs as a modal dialog.
 */
#include "platform/custom_controls/library_dialogs.h"

#include "platform/custom_controls/control_library.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace platform::controls {

namespace {

user::DialogRequest request(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init) {
    // The class is chosen anew at every call, so a dialog requested while the library is not
    // loaded carries a null class here.
    return {instance, user::find_dialog_template(instance, name),       owner, proc,
            init,     ControlLibrary::loaded() ? kDialogClass : nullptr};
}

}  // namespace

HWND LibraryDialogs::create(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init) {
    return user::dialogs().create(request(instance, name, owner, proc, init), false);
}

int LibraryDialogs::run(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init) {
    return user::dialogs().run_modal(request(instance, name, owner, proc, init));
}

}  // namespace platform::controls
