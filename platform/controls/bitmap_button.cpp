/*
 * Runs a push button window that shows bitmap faces, a library face or a classic drawn one. proc
 * finds the window's own BitmapButton and passes the message to handle, which sees to creation,
 * painting, style and state; what is left goes on to input unless the button is a picture. Mouse,
 * Space and BM_SETSTATE change the pressed look through set_pressed, and a completed press ends in
 * click. tracking_ marks a mouse press that holds the capture, space_ a press by keyboard.
 */
#include "platform/controls/bitmap_button.h"

#include "platform/controls.h"
#include "platform/controls/control_library.h"
#include "platform/controls/chisel.h"
#include "platform/controls/library_faces.h"
#include "platform/gdi.h"
#include "platform/user/button_control_look.h"
#include "platform/user/control_colors.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/window_manager.h"

namespace platform::controls {

namespace {

void redraw(const user::Window& w) { InvalidateRect(w.handle, nullptr, FALSE); }
// The button type sits in the low four bits of the style; the mask keeps the other style bits out
// of the comparison.
bool is_default(const user::Window& w) { return (w.style & 0x0F) == BS_DEFPUSHBUTTON; }

}  // namespace

WNDCLASS BitmapButton::window_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kButtonClass;
    return wc;
}

LRESULT BitmapButton::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    user::Window* w = user::find_window(hwnd);
    // A handle with no window behind it is answered with 0, without going to DefWindowProc.
    return w ? user::control_data<BitmapButton>(*w).handle(*w, message, wParam, lParam) : 0;
}


void BitmapButton::create(user::Window& w, const CREATESTRUCT& cs) {
    picture_ = (cs.style & BBS_BITMAP) != 0;
    // The picture flag must be settled first, as it is passed to the loading along with the
    // control identifier.
    faces_.load(GetWindowWord(w.handle, GWW_HINSTANCE), w.id, picture_);
    SIZE size = faces_.size();
    // Only the size follows the bitmap; the position stays as created. Without faces the window
    // keeps the size it was given.
    if (!faces_.empty()) MoveWindow(w.handle, cs.x, cs.y, size.cx, size.cy, FALSE);
}

LRESULT BitmapButton::handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_CREATE: create(w, *reinterpret_cast<const CREATESTRUCT*>(lParam)); return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            paint(w, hdc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        // Reports the background as erased, so the old face stays until paint covers it and the
        // button does not flicker.
        case WM_ERASEBKGND: return 1;
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            redraw(w);
            return r;
        }
        case WM_SETFONT:
            font_ = static_cast<HFONT>(wParam);
            if (LOWORD(lParam)) redraw(w);
            return 0;
        case WM_GETFONT: return font_;
        case WM_ENABLE: redraw(w); return 0;
        case WM_GETDLGCODE: return dialog_code(w);
        // Pressed and focused together give 0x000C.
        case BM_GETSTATE: return (pressed_ ? 0x0004 : 0) | (focused_ ? 0x0008 : 0);
        case BM_SETSTATE: set_pressed(w, wParam != 0); return 0;
        case BM_SETSTYLE:
            // Only the type bits are exchanged: style 0x50010000 with wParam 1 becomes 0x50010001.
            SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((w.style & ~0x0Fu) | (wParam & 0x0F)));
            if (LOWORD(lParam)) redraw(w);
            return 0;
        // A picture never gets to input, so its tracking_, space_ and focused_ are not set by
        // messages.
        default: return picture_ ? DefWindowProc(hwnd, message, wParam, lParam) : input(w, message, wParam, lParam);
    }
}

// The mouse, the keyboard and the focus; a picture never sees these here.
LRESULT BitmapButton::input(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_SETFOCUS:
            focused_ = true;
            redraw(w);
            user::note_dialog_focus(hwnd);
            return 0;
        case WM_KILLFOCUS: lose_focus(w); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The focus moves before the press begins, so the messages SetFocus sends do not meet
            // a half-started press.
            if (GetFocus() != hwnd) SetFocus(hwnd);
            tracking_ = true;
            SetCapture(hwnd);
            set_pressed(w, true);
            return 0;
        case WM_MOUSEMOVE: {
            if (!tracking_) return 0;
            RECT r;
            GetClientRect(hwnd, &r);
            // While the capture is held the pointer can be left of or above the window. The casts
            // keep such coordinates negative: 0xFFFB must read as -5, not 65531.
            set_pressed(w, PtInRect(&r, {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))}));
            return 0;
        }
        case WM_LBUTTONUP: {
            if (!tracking_) return 0;
            tracking_ = false;
            ReleaseCapture();
            // The moves have kept pressed_ in step with the pointer, so it tells whether the
            // release is inside. It has to be read before set_pressed clears it, and click comes
            // last because w may not outlive it.
            bool inside = pressed_;
            set_pressed(w, false);
            if (inside) click(w);
            return 0;
        }
        case WM_KEYDOWN:
            // Space is ignored during a mouse press, so the two cannot overlap. Key repeat finds
            // pressed_ already set and causes no repaint.
            if (wParam == VK_SPACE && !tracking_) {
                space_ = true;
                set_pressed(w, true);
            }
            return 0;
        case WM_KEYUP:
            // Without space_, a key released here but pressed in another window would count as a
            // click.
            if (wParam == VK_SPACE && space_) {
                space_ = false;
                set_pressed(w, false);
                click(w);
            }
            return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT BitmapButton::dialog_code(const user::Window& w) const {
    // Answering as static keeps the dialog keyboard from treating a picture as a push button.
    if (picture_) return DLGC_STATIC;
    return DLGC_BUTTON | (is_default(w) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void BitmapButton::paint(user::Window& w, HDC hdc) const {
    RECT r;
    GetClientRect(w.handle, &r);
    if (!faces_.empty()) {
        faces_.draw(hdc, pressed_, focused_);
        return;
    }
    bool enabled = IsWindowEnabled(w.handle) != FALSE;
    // Reached by a picture only when its bitmap is not loaded. It is tested before the library
    // faces, so a picture whose identifier has such a face still shows a plain area.
    if (picture_) {
        Chisel::fill(hdc, r, Shade::kFace);
    } else if (LibraryFaces::has_face(w.id)) {
        LibraryFaces::draw(hdc, r, w.id, FaceState{pressed_, focused_, is_default(w), enabled, font_});
    } else {
        user::control_colors(w.handle, hdc, CTLCOLOR_BTN);
        user::ButtonLook::push_button(hdc, r, user::ButtonFace{w.text, font_, pressed_, focused_, enabled, is_default(w)});
    }
}

void BitmapButton::set_pressed(user::Window& w, bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    redraw(w);
}

// Cancels a press without a click. tracking_ is cleared before the capture is released, so
// messages caused by the release find no press under way.
void BitmapButton::lose_focus(user::Window& w) {
    focused_ = space_ = false;
    if (tracking_) {
        tracking_ = false;
        ReleaseCapture();
    }
    pressed_ = false;
    redraw(w);
}

// The window may be gone once the parent has handled the command.
void BitmapButton::click(user::Window& w) {
    if (w.parent) SendMessage(w.parent, WM_COMMAND, w.id, MAKELPARAM(w.handle, BN_CLICKED));
}

}  // namespace platform::controls
