// The window manager's API: window classes, windows, the message queue and loop,
// timers, painting, focus, capture, cursors, dialogs and their controls, menus,
// directory listings, the platform's own message box and the help engine's entry.
//
// The functions here are thin forwarders into platform/user (and platform/help for
// WinHelp); nothing here touches the machine: only platform/host does.
#pragma once

#include "platform/types.h"

// ---- Messages --------------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
// lParam carries a pointer to the CREATESTRUCT. LPARAM is pointer-sized so that it fits; passing
// it through a LONG or MAKELPARAM would cut it to 32 bits.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_VKEYTOITEM = 0x002E;
constexpr UINT WM_CHARTOITEM = 0x002F;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_COMPAREITEM = 0x0039;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_NCDESTROY = 0x0082;
// Mouse messages in a window's non-client area: wParam the hit-test code,
// lParam the point in screen coordinates.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_INITDIALOG = 0x0110;
// WPARAM is 16 bits wide, so the command identifier alone fills it, and the control and its
// notification code travel in lParam. Code in the Win32 manner that takes HIWORD(wParam) gets 0
// whatever was sent.
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
// SetTimer takes its interval as a 16-bit UINT, so 65535 ms is the longest period between these
// messages. An interval of 70000 would be cut to 70000 - 65536 = 4464 ms.
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_MENUCHAR = 0x0120;
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MOUSEWHEEL = 0x020A;  // wParam: signed wheel delta in the high byte sense of later systems
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
// The control messages below are offsets from this value, and each control class numbers its own
// from the start. A number from here up therefore has a meaning only together with the class of
// the window that receives it.
constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE
constexpr WPARAM WA_INACTIVE = 0;
// Two different non-zero values mean that the window is becoming active. Test for activation with
// != WA_INACTIVE; comparing with WA_ACTIVE alone misses activation by a click.
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// Hit-test codes (WM_SETCURSOR's low word of lParam, WM_NC* wParam)
constexpr int HTERROR = -2;
// From here on the codes are not negative and survive the trip through a WORD. HTERROR does not:
// -2 comes out of LOWORD as 65534, so cast the word to INT16 before comparing it.
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTMENU = 5;
constexpr int HTBORDER = 18;

// WM_SIZE
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;

// WM_CTLCOLOR: the kind in the high word of lParam
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// WM_SYSCOMMAND
constexpr WPARAM SC_SIZE = 0xF000;
// The SC_ values leave their low four bits zero, and by Windows convention those bits of wParam
// may carry extra detail. Compare wParam & 0xFFF0: 0xF012 then matches SC_MOVE, where a plain ==
// would not.
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_RESTORE = 0xF120;

// Mouse key states in wParam of mouse messages
constexpr WPARAM MK_LBUTTON = 0x0001;
// These are bits that combine, so test them with &. The left button with Shift held gives 0x0005,
// which equals neither constant.
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// ---- Window styles ---------------------------------------------------------------
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// The WS_ bits lie in the upper 16 bits of a style, and the lower 16 belong to the window's class.
// There 0x0001 is LBS_NOTIFY, ES_CENTER, BS_DEFPUSHBUTTON, CBS_SIMPLE or SBS_VERT, depending on
// the class. This top bit also makes the style negative when GetWindowLong returns it as a LONG.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// This is WS_BORDER and WS_DLGFRAME together (0x00800000 | 0x00400000). A window with only a
// border gives a non-zero style & WS_CAPTION, so a test for a caption must compare the masked
// value with WS_CAPTION itself.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. The bits mean grouping and
// tab stops on a dialog's controls but caption boxes on a framed window, so look at the kind of
// window before reading them.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Comes to 0x00CF0000. WS_OVERLAPPED adds nothing, being zero, and so cannot be tested for with &.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Class styles
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

// The lowest value of a 16-bit coordinate, used as a marker for a default position or size. It is
// not a place on the screen, so do not do arithmetic on it.
constexpr int CW_USEDEFAULT = -32768;

// GetWindowWord / SetWindowWord / GetWindowLong offsets
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
// GetWindowLong returns 32 bits, which cannot hold a code pointer on a 64-bit host. GetWindowProc
// and SetWindowProc carry the procedure at its full width.
constexpr int GWL_WNDPROC = -4;
// Offset 0 in a dialog's extra bytes. A DLGPROC returns only a BOOL that says whether it handled
// the message, so an answer with a value of its own is stored here.
constexpr int DWL_MSGRESULT = 0;
// Extra bytes that a dialog needs for itself. A class registered for use as a DLGTEMPLATE's
// className must have at least this many in cbWndExtra, and its private data starts at offset 30,
// or it would overwrite DWL_MSGRESULT at offset 0.
constexpr int DLGWINDOWEXTRA = 30;

// ShowWindow
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// System colours (the COLOR_* indices are in types.h).
COLORREF GetSysColor(int index);

// ---- Records ---------------------------------------------------------------------
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

struct WNDCLASS {
    UINT style;
    WNDPROCPTR lpfnWndProc;
    int cbClsExtra;
    // Counted in bytes, and GetWindowLong and GetWindowWord index them in bytes too. Two LONG
    // values need 8 here and are read at offsets 0 and 4.
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Size and position run cy, cx, y, x, the reverse of CreateWindow's x, y, width, height. Fill
    // or read these by name; a positional initializer in the usual order would swap size and
    // position without a warning.
    int cy;
    int cx;
    int y;
    int x;
    DWORD style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
};

struct PAINTSTRUCT {
    HDC hdc;
    // Non-zero when the background has not been erased, which leaves that work to the code that
    // paints.
    BOOL fErase;
    RECT rcPaint;
};

// Owner-drawn controls
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
// The actions are bits, so one request can hold several. Check each with & instead of switching on
// the whole value.
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    DWORD itemData;
};

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    int itemID;  // signed: -1 when the control has no items
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    // Only 32 bits wide, so a pointer does not fit on a 64-bit host. Keep an index or a handle in
    // it and look the object up when drawing.
    DWORD itemData;
};

// ---- Window classes and windows ----------------------------------------------------
BOOL RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out);
int GetClassName(HWND hwnd, LPSTR buffer, int size);
// menuOrId is a menu handle for a top-level window and the control's identifier for a WS_CHILD
// window. HMENU is 16 bits without a sign, so an identifier of -1 arrives as 0xFFFF.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menuOrId, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND hwnd, UINT relation);
BOOL IsChild(HWND parent, HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
void GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
void GetClientRect(HWND hwnd, RECT* rect);  // client coordinates: left = top = 0
void ClientToScreen(HWND hwnd, POINT* point);
void ScreenToClient(HWND hwnd, POINT* point);
HWND WindowFromPoint(POINT screenPoint);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);
void SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
// The length leaves out the terminating zero. A buffer for GetWindowText needs one char more: 12
// characters of text call for a size of 13.
int GetWindowTextLength(HWND hwnd);
WORD GetWindowWord(HWND hwnd, int index);
WORD SetWindowWord(HWND hwnd, int index, WORD value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
int GetDlgCtrlID(HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);
HWND GetDesktopWindow();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
LRESULT CallWindowProc(WNDPROCPTR proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
WNDPROCPTR GetWindowProc(HWND hwnd);
// Keep the procedure this returns, and hand it, through CallWindowProc, the messages that the new
// one does not deal with. Without that the window loses its former behaviour, its painting and
// clean-up included.
WNDPROCPTR SetWindowProc(HWND hwnd, WNDPROCPTR proc);  // subclassing

// ---- Messages and the loop --------------------------------------------------------
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message and returns before it is handled, unlike SendMessage, which waits for the
// answer. A pointer in lParam must therefore stay valid until the message is dispatched, so it
// must not point at a local variable.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Returns zero when it takes WM_QUIT, which is what ends a message loop. PostQuitMessage's exit
// code is then in the message's wParam, where it has only 16 bits.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL InSendMessage();
DWORD GetMessageTime();
// Wraps to zero after 2^32 ms, about 49.7 days. Measure a span by subtracting as DWORD, which
// stays right across the wrap: from 0xFFFFFFF0 to 0x00000010 is 0x20, or 32 ms. Comparing two
// times with < fails there.
DWORD GetTickCount();  // milliseconds of the platform's one clock
DWORD GetCurrentTime();
BOOL WaitMessage();
int GetKeyState(int virtualKey);  // high bit set while the key is down
int GetAsyncKeyState(int virtualKey);

// ---- Timers ------------------------------------------------------------------------
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC callback);  // 0 on failure
BOOL KillTimer(HWND hwnd, UINT id);

// ---- Painting ----------------------------------------------------------------------
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
// Pairs with BeginPaint on the same PAINTSTRUCT, on each path out of the WM_PAINT handler. The hdc
// in it must not be used afterwards.
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);  // rect 0: the whole client area
void ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
void UpdateWindow(HWND hwnd);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
// Gives back what GetDC or GetWindowDC returned, with the same window. A DC from BeginPaint goes
// back through EndPaint instead.
int ReleaseDC(HWND hwnd, HDC hdc);
void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);

// ---- Focus, activation, capture, cursors, beeps -----------------------------------
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
// MAKEINTRESOURCE casts an integer to a pointer, which a constexpr cannot do, so these are inline
// const objects. The pointer is only a number: lstrlen or lstrcpy on it would read address 32512.
// Check IS_INTRESOURCE before treating a name as text.
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
// The icons reuse the cursors' numbers: 32512 is both IDI_APPLICATION and IDC_ARROW. Only the
// call, LoadIcon or LoadCursor, tells them apart, and the compiler cannot catch a mix-up.
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);  // instance 0: the system cursors
HCURSOR SetCursor(HCURSOR cursor);                    // returns the previous cursor
HCURSOR GetCursor();
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
BOOL DestroyIcon(HICON icon);
BOOL MessageBeep(UINT type);  // type as the MB_ICON* values; 0 and 0xFFFF the default beep
void GetCursorPos(POINT* point);
BOOL SetCaretPos(int x, int y);
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);

// ---- Clipboard (text only) ----------------------------------------------------------
BOOL SetClipboardText(LPCSTR text);            // ANSI text; the host converts
int GetClipboardText(LPSTR buffer, int size);  // bounded; returns the length copied

// ---- Message box -------------------------------------------------------------------
constexpr UINT MB_OK = 0x0000;
// A style is built from fields of four bits: buttons in 0x000F, icon in 0x00F0, default button in
// 0x0F00 and modality in 0x3000. MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x0124. The values
// within a field are numbers and not flags, so take only one from each.
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
// The results start at 1, so a bare if (MessageBox(...)) is true for Cancel and No as well.
// Compare with the constant wanted.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

// ---- Dialogs -----------------------------------------------------------------------
// A dialog template is data: the window and its controls in creation (and tab) order.
// Positions and sizes are dialog units; a control's class is a registered class name
// ("BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR" or any other).
struct DLGITEMTEMPLATE {
    int x, y, cx, cy;
    int id;
    DWORD style;
    LPCSTR className;
    LPCSTR text;
};
struct DLGTEMPLATE {
    LPCSTR name;  // looked up ignoring case, or MAKEINTRESOURCE(n)
    DWORD style;
    int x, y, cx, cy;
    LPCSTR menuName;   // 0: none; MAKEINTRESOURCE(210) names a numbered menu
    LPCSTR className;  // 0: the platform's dialog class
    LPCSTR caption;
    LPCSTR fontFace;  // with DS_SETFONT
    int fontPointSize;
    const DLGITEMTEMPLATE* items;
    // The items array has no end marker, so this count must match it. Too large a count reads past
    // the array, and too small a one leaves out the last controls.
    int itemCount;
};

constexpr DWORD DS_ABSALIGN = 0x01;
constexpr DWORD DS_SYSMODAL = 0x02;
constexpr DWORD DS_LOCALEDIT = 0x20;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_NOIDLEMSG = 0x100;

// Makes a modeless dialog and returns at once. The caller's message loop must pass messages to
// IsDialogMessage for the Tab and arrow keys to work, and the dialog is closed with DestroyWindow,
// not EndDialog.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init);
HWND CreateDialogIndirect(HINSTANCE instance, const DLGTEMPLATE* tmpl, HWND owner, DLGPROC proc);
// Returns only when the dialog has ended, with the result given to EndDialog. Messages are still
// dispatched in the meantime, so the program's other windows can run code before this call
// returns.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM init);
int DialogBoxIndirect(HINSTANCE instance, const DLGTEMPLATE* tmpl, HWND owner, DLGPROC proc);
BOOL EndDialog(HWND dialog, int result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Non-zero means that the message has been dealt with. The loop must then skip TranslateMessage
// and DispatchMessage, or the same key would be handled twice.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
void MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
// The value is 16 bits wide. -5 is passed as 65531 and shows as -5 only with isSigned set; 70000
// would be cut to 4464.
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Returns 0 both for the text "0" and for text that is no number, and only *translated tells them
// apart. With isSigned the result still comes in an unsigned type: "-5" gives 65531 until it is
// cast to INT16.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Treats firstId to lastId as one run of identifiers. With 101, 104 and 102 it checks 102 and
// clears 101, 103 and 104, so a group's buttons need consecutive identifiers with no other control
// among them.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

// WM_GETDLGCODE answers
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// The same bit as DLGC_WANTALLKEYS, so an answer cannot say which of the two was meant, and a
// switch cannot have a case for both.
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
// The answers combine: a default push button can report DLGC_BUTTON | DLGC_DEFPUSHBUTTON, 0x2010.
// Test single bits with &.
constexpr LRESULT DLGC_BUTTON = 0x2000;
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// Marks an answer that holds an identifier. With button 1 as the default the result is 0x534B0001,
// so check HIWORD against this before using LOWORD. A window that does not know the message would
// answer without the mark.
constexpr WORD DC_HASDEFID = 0x534B;  // DM_GETDEFID's high word when there is a default

// ---- Buttons -----------------------------------------------------------------------
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
// The button types are numbers in the low four bits, not flags. This one, 0x03, contains the bits
// of BS_DEFPUSHBUTTON and BS_CHECKBOX, so compare style & 0x0F with ==. BS_LEFTTEXT lies outside
// that field and is a true flag.
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_3STATE = 0x05;
constexpr DWORD BS_AUTO3STATE = 0x06;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_USERBUTTON = 0x08;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_OWNERDRAW = 0x0B;
constexpr DWORD BS_LEFTTEXT = 0x20;
// The same number, 0x0400, as EM_GETSEL, CB_GETEDITSEL and DM_GETDEFID. Sent to a window of the
// wrong class it is not refused but taken as that class's own message.
constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;
constexpr WORD BN_CLICKED = 0;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

// ---- Static ------------------------------------------------------------------------
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
// Numbered kinds again: 0x03 is not SS_CENTER with SS_RIGHT. Mask off SS_NOPREFIX and any other
// high bits before comparing.
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_WHITERECT = 0x06;
constexpr DWORD SS_SIMPLE = 0x0B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
constexpr DWORD SS_NOPREFIX = 0x80;

// ---- Edit --------------------------------------------------------------------------
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
// Alignment is a number in the lowest two bits, with ES_LEFT as zero. The styles from ES_MULTILINE
// on are single bits that can be added to it.
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_OEMCONVERT = 0x0400;
constexpr DWORD ES_READONLY = 0x0800;
constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
constexpr UINT EM_REPLACESEL = WM_USER + 18;
constexpr UINT EM_GETMODIFY = WM_USER + 8;
constexpr UINT EM_SETMODIFY = WM_USER + 9;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
// The edit codes have a non-zero high byte, which keeps them clear of the small numbers that
// buttons, list boxes and combo boxes send.
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_MAXTEXT = 0x0501;

// ---- List box ----------------------------------------------------------------------
constexpr DWORD LBS_NOTIFY = 0x0001;
// With this style LB_ADDSTRING puts the text at its sorted place, so use the index it returns and
// do not assume the end of the list. LB_INSERTSTRING puts text where it is told and can break the
// order.
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
// Adds two window styles to two list box styles, which comes to 0x00A00003. A list that must keep
// the order of insertion has to leave LBS_SORT out and so cannot use this.
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;
constexpr UINT LB_ADDSTRING = WM_USER + 1;
constexpr UINT LB_INSERTSTRING = WM_USER + 2;
// The items after the deleted one move down by one. To delete several, go from the highest index
// to the lowest: removing 2 and then 5 would take away what used to be item 6.
constexpr UINT LB_DELETESTRING = WM_USER + 3;
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETSEL = WM_USER + 6;
// The index travels in a 16-bit wParam, so -1, which clears the selection, reaches the list box as
// 65535.
constexpr UINT LB_SETCURSEL = WM_USER + 7;
constexpr UINT LB_GETSEL = WM_USER + 8;
constexpr UINT LB_GETCURSEL = WM_USER + 9;
// The message has no room for a buffer size. Ask LB_GETTEXTLEN first and provide one char more for
// the terminating zero.
constexpr UINT LB_GETTEXT = WM_USER + 10;
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_SELECTSTRING = WM_USER + 13;
constexpr UINT LB_DIR = WM_USER + 14;
constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
constexpr UINT LB_FINDSTRING = WM_USER + 16;
constexpr UINT LB_GETITEMRECT = WM_USER + 25;
constexpr UINT LB_GETITEMDATA = WM_USER + 26;
constexpr UINT LB_SETITEMDATA = WM_USER + 27;
constexpr UINT LB_SETTOPINDEX = WM_USER + 24;
constexpr UINT LB_SETITEMHEIGHT = WM_USER + 33;
constexpr UINT LB_GETITEMHEIGHT = WM_USER + 34;
constexpr LRESULT LB_OKAY = 0;
// Keep results in a signed type wider than 16 bits until this has been checked. Stored in a UINT,
// -1 becomes 65535 and no longer equals LB_ERR, so a missing selection would pass for an index.
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;
// As a notification code -2 becomes 0xFFFE. The combo box's counterpart, CBN_ERRSPACE, is 0xFFFF,
// so the two cannot share a check.
constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SELCANCEL = 3;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// ---- Combo box ---------------------------------------------------------------------
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
// 0x0003 holds the bits of both CBS_SIMPLE and CBS_DROPDOWN, so style & CBS_DROPDOWN is true for
// this kind as well. Compare style & 0x0003 with ==.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_OEMCONVERT = 0x0080;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr UINT CB_GETEDITSEL = WM_USER + 0;
constexpr UINT CB_LIMITTEXT = WM_USER + 1;
constexpr UINT CB_SETEDITSEL = WM_USER + 2;
constexpr UINT CB_ADDSTRING = WM_USER + 3;
constexpr UINT CB_DELETESTRING = WM_USER + 4;
constexpr UINT CB_DIR = WM_USER + 5;
constexpr UINT CB_GETCOUNT = WM_USER + 6;
constexpr UINT CB_GETCURSEL = WM_USER + 7;
constexpr UINT CB_GETLBTEXT = WM_USER + 8;
constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
constexpr UINT CB_INSERTSTRING = WM_USER + 10;
constexpr UINT CB_RESETCONTENT = WM_USER + 11;
constexpr UINT CB_FINDSTRING = WM_USER + 12;
constexpr UINT CB_SELECTSTRING = WM_USER + 13;
// Combo box messages are numbered apart from the list box ones with like names. This is WM_USER +
// 14, which a list box takes as LB_DIR, while LB_SETCURSEL, WM_USER + 7, is CB_GETCURSEL to a
// combo box.
constexpr UINT CB_SETCURSEL = WM_USER + 14;
constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
constexpr UINT CB_GETITEMDATA = WM_USER + 16;
constexpr UINT CB_SETITEMDATA = WM_USER + 17;
constexpr UINT CB_GETDROPPEDCONTROLRECT = WM_USER + 18;
constexpr UINT CB_GETDROPPEDSTATE = WM_USER + 23;
constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;
constexpr WORD CBN_ERRSPACE = static_cast<WORD>(-1);
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DBLCLK = 2;
// List box and combo box codes part here: 3 is LBN_SELCANCEL from a list box, and 4 is
// LBN_SETFOCUS there but CBN_KILLFOCUS here. Look at the control's identifier before the code.
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_EDITUPDATE = 6;
constexpr WORD CBN_DROPDOWN = 7;

// ---- Scroll bars -------------------------------------------------------------------
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
// Says that hwnd is itself a scroll bar control. With SB_HORZ or SB_VERT, hwnd is the window that
// has the bar along its edge.
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINELEFT = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_LINERIGHT = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGELEFT = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_PAGERIGHT = 3;
// The position is the low word of lParam: 300 from control 0x0042 arrives as 0x0042012C.
// SetScrollPos takes an int, but a position above 65535 would be cut on its way through the
// message.
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_BOTTOM = 7;
// Says that the user has let go, not that the position changed. A handler that moves on each code
// must leave this one out.
constexpr WPARAM SB_ENDSCROLL = 8;
// WM_HSCROLL / WM_VSCROLL: wParam = code, lParam = MAKELONG(position, scroll bar control or 0)
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
void GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
void ShowScrollBar(HWND hwnd, int bar, BOOL show);

// ---- Menus -------------------------------------------------------------------------
constexpr UINT MF_INSERT = 0x0000;
// 0x0080 is also MF_HILITE and MF_END. Which is meant depends on where it stands: a menu call's
// operation, an item's state or a template's flags.
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
// Zero, like MF_ENABLED, MF_UNCHECKED and MF_STRING, and so the default when no bit is given. Test
// for the opposite flag, since x & MF_BYCOMMAND is always 0. A call that passes a position but
// forgets MF_BYPOSITION looks for a command with that number.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_END = 0x0080;  // in menu templates: the last item of a popup

// A menu resource is data: items in order; a popup item holds its own items.
struct MENUITEMTEMPLATE {
    UINT flags;                     // MF_STRING, MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
    UINT id;                        // command identifier (0 for popups and separators)
    LPCSTR text;                    // "&File", "E&xit\tAlt-F4"
    const MENUITEMTEMPLATE* items;  // a popup's items
    // The array has no end marker, so the count must match it at each level of nested popups.
    int itemCount;
};
struct MENUTEMPLATE {
    LPCSTR name;  // "MultiPlayerMenu", or MAKEINTRESOURCE(210) for a numbered menu
    const MENUITEMTEMPLATE* items;
    int itemCount;
};

HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU LoadMenuIndirect(const MENUTEMPLATE* tmpl);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetSubMenu(HMENU menu, int position);
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
// 0xFFFF has all its bits set, so state & MF_CHECKED is non-zero for an item that does not exist.
// Compare with 0xFFFF before testing flags.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);  // 0xFFFF when there is no such item
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// With MF_POPUP in flags, idOrPopup is the handle of the popup menu, else the command identifier.
// Both are 16 bits wide, so a forgotten flag compiles and makes a command whose number is the
// handle.
BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT idOrPopup, LPCSTR text);
// The -1 counts as true in a plain if, just as a grayed or disabled state does. Compare with -1 to
// find out whether the item exists.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);  // returns the previous state, -1 if none
BOOL CheckMenuItem(HMENU menu, UINT item, UINT flags);
void DrawMenuBar(HWND hwnd);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

// ---- Directory listings --------------------------------------------------------------
// The DDL_* attributes are in types.h.
int DlgDirList(HWND dialog, LPSTR pathSpec, int listBoxId, int staticId, UINT attributes);
// Takes no buffer size, so the caller must provide room for the longest name that the list can
// hold.
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listBoxId);
// pathSpec is not const, so pass a writable array and not a string literal.
int DlgDirListComboBox(HWND dialog, LPSTR pathSpec, int comboId, int staticId, UINT attributes);
BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int comboId);

// ---- Strings -----------------------------------------------------------------------
int wsprintf(LPSTR buffer, LPCSTR format, ...);  // %d %u %ld %lu %x %lx %s %c, widths and '-'
LPSTR AnsiLower(LPSTR text);
LPSTR AnsiUpper(LPSTR text);
int lstrlen(LPCSTR text);
LPSTR lstrcpy(LPSTR dest, LPCSTR src);
// Takes no size. dest must have room for its own text, all of src and one terminating zero: "C:"
// and "\\A" need 5 chars.
LPSTR lstrcat(LPSTR dest, LPCSTR src);
int lstrcmpi(LPCSTR a, LPCSTR b);  // the platform's sort order, case ignored

// ---- Network names -----------------------------------------------------------------
constexpr UINT WN_SUCCESS = 0x0000;
constexpr UINT WN_NOT_SUPPORTED = 0x0001;
// The buffer was too small for the name. As size goes both in and out, set it again before each
// call, or a later call works with the value the last one left.
constexpr UINT WN_MORE_DATA = 0x0003;
constexpr UINT WN_BAD_POINTER = 0x0004;
constexpr UINT WN_BAD_VALUE = 0x0005;
constexpr UINT WN_NOT_CONNECTED = 0x0030;
constexpr UINT WN_BAD_LOCALNAME = 0x0033;
// localName "x:"; remote name in the old UNC form \\server\share; size in and out.
UINT WNetGetConnection(LPCSTR localName, LPSTR remoteName, UINT* size);

// ---- Help engine -------------------------------------------------------------------
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
// The same number as HELP_INDEX, so a switch cannot have a case for both.
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, DWORD data);
