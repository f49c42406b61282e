// The custom-control library ("custctl.dll"): loaded with LoadLibrary, which registers
// its classes — the dialog class "CustDlg", bitmap push buttons "CustBtn", shaded
// panels "CustShade", radio buttons "CustRadio" and check boxes "CustCheck" — and
// these dialog functions. Thin forwarders into platform/controls.
#pragma once

#include "platform/types.h"

// Modal dialog from a template of the instance's resources; the result of
// EndDialog, or -1 when the dialog cannot be made.
int CtlDialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
int CtlDialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init);
// Modeless dialog; the new window or 0.
HWND CtlCreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CtlCreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init);
// The default procedure of dialog windows whose class names a window procedure
// of its own: gives them dialog behaviour and the library's look.
LRESULT CtlDefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The library's message box: text with '\n' line breaks, MB_OK / MB_OKCANCEL /
// MB_YESNOCANCEL / MB_YESNO, the MB_ICON* icons; the answer's IDOK/IDCANCEL/IDYES/IDNO.
int CtlMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

// Styles of "CustShade"
constexpr DWORD BSS_GROUP = 1;  // sunken group frame
constexpr DWORD BSS_HDIP = 2;   // sunken horizontal line
constexpr DWORD BSS_VDIP = 3;   // vertical dividing line
constexpr DWORD BSS_HBUMP = 4;  // raised horizontal line
// "CustBtn" with this style is a picture: bitmap id + 1000, no input.
constexpr DWORD BBS_BITMAP = 0x8000;
// Face bitmaps of "CustBtn" are numbered from the control identifier.
constexpr int kFaceNormal = 1000;
constexpr int kFacePressed = 3000;
constexpr int kFaceFocused = 5000;
