/*
 * Runs the standard BUTTON window class. Messages whose answer depends on the button type are
 * dealt with first; the rest go to the shared ButtonState, whose reply says whether a click has to
 * be carried out and whether DefWindowProc should still see the message. A click updates the marks
 * and then notifies the parent. Painting gathers the current state into a ButtonFace for
 * ButtonLook, or hands the job to the parent when the button is owner-drawn. The type is read from
 * the low four style bits each time, so a style change needs no other bookkeeping.
 */
#include "platform/user/controls/button_control.h"

#include "platform/gdi.h"
#include "platform/user/controls/button_control_look.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/core/dialog_navigation.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/paint_update.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

DWORD type_of(const Window& w) { return w.style & 0x0F; }
// BS_OWNERDRAW is left out, so dialog_code and paint test for it themselves.
bool is_push(DWORD t) { return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_USERBUTTON; }
bool is_radio(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }
bool is_check(DWORD t) { return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE; }

void redraw(Window& w) { InvalidateRect(w.handle, nullptr, FALSE); }

}  // namespace

// CS_DBLCLKS makes the second press of a quick pair arrive as WM_LBUTTONDBLCLK, which is why
// presses are matched under both messages.
WNDCLASS ButtonControl::window_class() {
    return WNDCLASS{CS_DBLCLKS, &control_proc<ButtonControl>, 0, 0,       0,
                    0,          LoadCursor(0, IDC_ARROW),     0, nullptr, "BUTTON"};
}

LRESULT ButtonControl::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_PAINT:
            paint_update(hwnd, [&](HDC hdc) { paint(w, hdc); });
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as erased so that no separate erase flickers before WM_PAINT.
            return 1;
        case WM_GETDLGCODE:
            return dialog_code(w);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_KEYDOWN:
            if (type_of(w) == BS_GROUPBOX) return 0;  // a frame takes no presses
            break;
        case BM_GETCHECK:
            return check_;
        case BM_SETCHECK:
            set_check(w, wParam);
            return 0;
        case BM_GETSTATE:
            return check_ | state_.state_bits();
        case BM_SETSTYLE:
            // Swaps the type bits and keeps the others: style 0x50010000 with wParam 1 becomes
            // 0x50010001, a push button turned into the default one.
            SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((w.style & ~0x0Fu) | (wParam & 0x0F)));
            if (LOWORD(lParam)) redraw(w);
            return 0;
        default:
            break;
    }
    ButtonReply reply = state_.handle(w, message, wParam, lParam);
    // click may destroy the window, so `w` must not be used after it. A reply with `clicked` set
    // also has `handled` set, so the return below then needs just the reply.
    if (reply.clicked) click(w);
    return reply.handled ? reply.result : DefWindowProc(hwnd, message, wParam, lParam);
}

// The answer steers more than the dialog keyboard: click finds the radio buttons of a group by
// DLGC_RADIOBUTTON, and ButtonAccessible derives its shapes from it. A group box answers as static
// text, without DLGC_BUTTON.
LRESULT ButtonControl::dialog_code(const Window& w) const {
    DWORD t = type_of(w);
    if (t == BS_GROUPBOX) return DLGC_STATIC;
    if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (is_push(t) || t == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (is_radio(t)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

void ButtonControl::set_check(Window& w, UINT check) {
    DWORD t = type_of(w);
    if (!is_check(t) && !is_radio(t)) return;
    UINT limit = (t == BS_3STATE || t == BS_AUTO3STATE) ? 2 : 1;
    // Lowers too high a mark instead of refusing it: 2 sent to a BS_CHECKBOX becomes 1, while a
    // BS_3STATE keeps it as indeterminate.
    check = std::min(check, limit);
    if (check_ == check) return;
    check_ = check;
    redraw(w);
    note_window(WindowChange::Checked, w.handle, static_cast<int>(check));
}

// Marks itself if automatic, then tells the parent. The window may be gone once
// the parent has handled the command.
void ButtonControl::click(Window& w) {
    HWND hwnd = w.handle;
    DWORD t = type_of(w);
    if (t == BS_AUTOCHECKBOX) set_check(w, check_ ? 0 : 1);
    // Cycles 0, 1, 2 and back to 0.
    if (t == BS_AUTO3STATE) set_check(w, (check_ + 1) % 3);
    if (t == BS_AUTORADIOBUTTON) {
        // The others are unmarked before this one is marked, so the group does not show two marks
        // in between. The dialog code filters out group members of other kinds, and plain
        // BS_RADIOBUTTON ones are cleared too.
        for (HWND c : DialogNavigation(w.parent).group_of(hwnd))
            if (c != hwnd && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                SendMessage(c, BM_SETCHECK, 0, 0);
        set_check(w, 1);
    }
    // Comes last so that a parent asking for the mark while handling the command gets the new one.
    // The id fills wParam, and lParam packs the window in its low word and BN_CLICKED in its high
    // word.
    if (w.parent) SendMessage(w.parent, WM_COMMAND, w.id, MAKELPARAM(hwnd, BN_CLICKED));
}

void ButtonControl::paint(Window& w, HDC hdc) {
    DWORD t = type_of(w);
    // Leaves before colours or a face are prepared, since the parent does all the drawing.
    if (t == BS_OWNERDRAW) {
        owner_draw(w, hdc);
        return;
    }
    RECT r;
    GetClientRect(w.handle, &r);
    // Called for push buttons too, although they do not use the brush: the call is given the DC,
    // and ButtonLook draws text in the DC's colour.
    HBRUSH brush = control_colors(w.handle, hdc, CTLCOLOR_BTN);
    ButtonFace face{w.text,
                    state_.font(),
                    state_.pressed(),
                    state_.focused(),
                    IsWindowEnabled(w.handle) != FALSE,
                    t == BS_DEFPUSHBUTTON,
                    check_,
                    (w.style & BS_LEFTTEXT) != 0};
    if (is_push(t)) {
        ButtonLook::push_button(hdc, r, face);
        return;
    }
    FillRect(hdc, &r, brush);  // a group box too: the buttons it holds are drawn over it
    if (t == BS_GROUPBOX)
        ButtonLook::group_box(hdc, r, face);
    else if (is_radio(t))
        ButtonLook::radio_button(hdc, r, face);
    else
        ButtonLook::check_box(hdc, r, face);
}

// Asks for the whole button each time, with the pressed, focus and disabled flags combined in
// itemState. The structure lives on the stack, so the parent may use it only while it handles the
// message. Without a parent nothing is drawn.
void ButtonControl::owner_draw(Window& w, HDC hdc) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = w.id;
    dis.itemID = 0;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (state_.pressed() ? ODS_SELECTED : 0) | (state_.focused() ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(w.handle) ? 0 : ODS_DISABLED);
    dis.hwndItem = w.handle;
    dis.hDC = hdc;
    GetClientRect(w.handle, &dis.rcItem);
    if (w.parent) SendMessage(w.parent, WM_DRAWITEM, w.id, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace platform::user
