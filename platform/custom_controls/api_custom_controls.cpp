// The custom-control library's API of platform/controls.h, forwarded into
// platform/controls.
#include "platform/custom_controls.h"

#include "platform/custom_controls/library_dialog_proc.h"
#include "platform/custom_controls/library_dialogs.h"
#include "platform/custom_controls/library_message_box.h"

using platform::controls::LibraryDialogs;

// Takes the same path as CtlDialogBoxParam with an init value of 0, so the two cannot drift apart.
int CtlDialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return LibraryDialogs::run(instance, templateName, owner, proc, 0);
}

// init is handed on unread; if it is a pointer, its target must stay valid while the dialog uses
// it.
int CtlDialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init) {
    return LibraryDialogs::run(instance, templateName, owner, proc, init);
}

// Goes to create instead of run, so the caller gets a window handle and not a dialog result.
HWND CtlCreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return LibraryDialogs::create(instance, templateName, owner, proc, 0);
}

HWND CtlCreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init) {
    return LibraryDialogs::create(instance, templateName, owner, proc, init);
}

// The arguments pass through unchanged, so a window procedure can hand on its own and return this
// result.
LRESULT CtlDefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return platform::controls::LibraryDialogProc::handle(dialog, message, wParam, lParam);
}

int CtlMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    return platform::controls::LibraryMessageBox::show(owner, text, caption, style);
}
