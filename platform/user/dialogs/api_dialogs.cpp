// The dialog API of platform/user.h, forwarded into the dialog manager.
#include "platform/user.h"
#include "platform/user/core/dialog_navigation.h"
#include "platform/user/dialogs/dialog_items.h"
#include "platform/user/dialogs/dialog_keyboard.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/dialogs/dialog_proc.h"
#include "platform/user/dialogs/dialog_window.h"

using platform::user::DialogItems;
using platform::user::DialogNavigation;
using platform::user::DialogRequest;
using platform::user::dialogs;
using platform::user::DialogWindow;
using platform::user::find_dialog_template;

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, templateName, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init) {
    // A name with no template becomes a null template, for which create returns 0. The false makes
    // the dialog modeless: EndDialog then records the result but neither hides nor destroys the
    // window.
    return dialogs().create({instance, find_dialog_template(instance, templateName), owner, proc, init}, false);
}

HWND CreateDialogIndirect(HINSTANCE instance, const DLGTEMPLATE* tmpl, HWND owner, DLGPROC proc) {
    // The caller's template is used as it stands, with no resource lookup, and WM_INITDIALOG
    // carries 0 as its lParam.
    return dialogs().create({instance, tmpl, owner, proc, 0}, false);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init) {
    // A name with no template ends as -1, so callers can tell failure from an EndDialog result
    // only if they never end with -1 themselves.
    return dialogs().run_modal({instance, find_dialog_template(instance, templateName), owner, proc, init});
}

int DialogBoxIndirect(HINSTANCE instance, const DLGTEMPLATE* tmpl, HWND owner, DLGPROC proc) {
    return dialogs().run_modal({instance, tmpl, owner, proc, 0});
}

BOOL EndDialog(HWND dialog, int result) { return dialogs().end(dialog, result); }

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The dialog's own procedure goes first. When it handles the message, its answer in result is
    // final and the default handling is skipped.
    if (platform::user::call_dialog_proc(dialog, message, wParam, lParam, result)) return result;
    return platform::user::default_dialog_message(dialog, message, wParam, lParam);
}

// TRUE means that the message was consumed or already dispatched, so the caller's loop must not
// dispatch it again.
BOOL IsDialogMessage(HWND dialog, MSG* msg) { return msg && platform::user::DialogKeyboard(dialog).handle(*msg); }

void MapDialogRect(HWND dialog, RECT* rect) {
    DialogWindow* d = DialogWindow::of(dialog);
    // The units come from the dialog's own font, so the same rectangle can give different pixels
    // in two dialogs. For a window without dialog state the rectangle stays unchanged.
    if (d && rect) *rect = d->units.to_pixels(*rect);
}

LONG GetDialogBaseUnits() {
    platform::user::DialogUnits u = platform::user::DialogUnits::of_font(0);
    // These are the units of font 0, which a dialog without a font of its own also uses; a dialog
    // with DS_SETFONT may differ. Width is the low word: 8 by 16 pixels would give 0x00100008.
    return MAKELONG(static_cast<WORD>(u.char_width), static_cast<WORD>(u.char_height));
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return DialogNavigation(dialog).next_tab_item(control, previous != FALSE);
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    return DialogNavigation(dialog).next_group_item(control, previous != FALSE);
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) { SetWindowText(GetDlgItem(dialog, id), text); }

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    // Emptied first, so the caller reads an empty string even if GetWindowText writes nothing. The
    // size test keeps the terminator from being written into a buffer of no length.
    if (buffer && size > 0) buffer[0] = 0;
    return GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    DialogItems::set_int(dialog, id, value, isSigned != FALSE);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // A return of 0 is ambiguous, since the text "0" and unreadable text both give it; only
    // *translated tells them apart.
    return DialogItems::get_int(dialog, id, translated, isSigned != FALSE);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

// The check state is kept by the button, not the dialog: both helpers only send it messages.
void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }
UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    DialogItems::check_radio(dialog, firstId, lastId, checkId);
}
