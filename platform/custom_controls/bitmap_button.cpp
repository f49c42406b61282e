/*
 * Runs a push button whose look comes from bitmaps, from the library or from the classic drawing.
 * Mouse, keyboard and focus messages go to the shared ButtonState, which reports a finished click;
 * paint then reads the pressed and focused state back from it. A picture button keeps such input
 * away from that state, so it never gets pressed or focused.
 */
#include "platform/custom_controls/bitmap_button.h"

#include "platform/custom_controls.h"
#include "platform/custom_controls/chisel.h"
#include "platform/custom_controls/control_library.h"
#include "platform/custom_controls/library_faces.h"
#include "platform/gdi.h"
#include "platform/user/controls/button_control_look.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/window_manager.h"

namespace platform::controls {

namespace {

// The low four bits of the style hold the button type; flags such as BBS_BITMAP lie above them.
bool is_default(const user::Window& w) { return (w.style & 0x0F) == BS_DEFPUSHBUTTON; }

}  // namespace

WNDCLASS BitmapButton::window_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = user::control_proc<BitmapButton>;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kButtonClass;
    return wc;
}

BitmapButton::BitmapButton(user::Window& w, const CREATESTRUCT& cs) : picture_((cs.style & BBS_BITMAP) != 0) {
    // The window's own instance is where the bitmaps are looked up, and picture_ must be set by
    // then because it decides which faces are loaded.
    faces_.load(GetWindowWord(w.handle, GWW_HINSTANCE), w.id, picture_);
    SIZE size = faces_.size();
    // The size asked for in the template gives way to the bitmap's; without bitmaps it stands.
    if (!faces_.empty()) MoveWindow(w.handle, cs.x, cs.y, size.cx, size.cy, FALSE);
}

LRESULT BitmapButton::handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_GETDLGCODE:
            return dialog_code(w);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (picture_) return DefWindowProc(hwnd, message, wParam, lParam);  // it takes no input
            break;
        default:
            break;
    }
    // The button passes itself along as the Control whose paint override draws it.
    user::ButtonReply reply = state_.handle(w, message, wParam, lParam, *this);
    if (reply.clicked) click(w);
    // After click the window may no longer exist, so this line uses the local reply and the copied
    // handle, not w or a member.
    return reply.handled ? reply.result : DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT BitmapButton::dialog_code(const user::Window& w) const {
    // To the dialog keyboard a picture is a static control, not a button.
    if (picture_) return DLGC_STATIC;
    return DLGC_BUTTON | (is_default(w) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void BitmapButton::paint(user::Window& w, HDC hdc, const RECT&) {
    RECT r;
    GetClientRect(w.handle, &r);
    // The order sets the precedence: the program's own bitmaps win even for IDOK and IDCANCEL,
    // which otherwise get the library's faces.
    if (!faces_.empty()) {
        faces_.draw(hdc, state_.pressed(), state_.focused());
        return;
    }
    bool enabled = IsWindowEnabled(w.handle) != FALSE;
    if (picture_) {
        // A picture whose bitmap is missing shows a plain area in the face colour, without text.
        Chisel::fill(hdc, r, Shade::kFace);
    } else if (LibraryFaces::has_face(w.id)) {
        LibraryFaces::draw(hdc, r, w.id,
                           FaceState{state_.pressed(), state_.focused(), is_default(w), enabled, state_.font()});
    } else {
        // Called for its effect on hdc; the returned brush is not used here.
        user::control_colors(w.handle, hdc, CTLCOLOR_BTN);
        user::ButtonLook::push_button(
            hdc, r,
            user::ButtonFace{w.text, state_.font(), state_.pressed(), state_.focused(), enabled, is_default(w)});
    }
}

// The window may be gone once the parent has handled the command.
void BitmapButton::click(user::Window& w) {
    // The command carries the identifier in wParam, and the window handle and BN_CLICKED in the
    // low and high words of lParam.
    if (w.parent) SendMessage(w.parent, WM_COMMAND, w.id, MAKELPARAM(w.handle, BN_CLICKED));
}

}  // namespace platform::controls
