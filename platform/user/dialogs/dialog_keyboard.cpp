#include "platform/user/dialogs/dialog_keyboard.h"

#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/core/dialog_navigation.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

bool is_push_button(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

// A press of the Space bar: every button clicks itself on it.
void press_space(HWND control) {
    SendMessage(control, WM_KEYDOWN, VK_SPACE, 1);
    SendMessage(control, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
}

bool shift_down() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// Only an automatic radio button checks itself when the arrows reach it; a
// radio button of another class with the radio code is taken to be automatic.
bool checks_on_arrival(HWND control) {
    Window* w = find_window(control);
    if (!w) return false;
    if (!ClassTable::same_name(w->window_class->name.c_str(), "BUTTON")) return true;
    return (w->style & 0x0F) == BS_AUTORADIOBUTTON;
}

// Into a group of radio buttons, the focus goes to the checked one.
HWND tab_arrival(const DialogNavigation& navigation, HWND tab_stop) {
    if (!(SendMessage(tab_stop, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) return tab_stop;
    for (HWND c : navigation.group_of(tab_stop))
        if (DialogNavigation::usable(c) && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
            SendMessage(c, BM_GETCHECK, 0, 0))
            return c;
    return tab_stop;
}

}  // namespace

HWND DialogKeyboard::focus_control() const {
    HWND focus = GetFocus();
    return focus && IsChild(dialog_, focus) ? focus : 0;
}

bool DialogKeyboard::handle(MSG& msg) {
    if (!msg.hwnd || (msg.hwnd != dialog_ && !IsChild(dialog_, msg.hwnd))) return false;
    bool keyboard = msg.message == WM_KEYDOWN || msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if (keyboard) {
        LRESULT code = SendMessage(msg.hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg));
        if (!(code & DLGC_WANTMESSAGE)) {
            if (msg.message == WM_KEYDOWN && key_down(msg, code)) return true;
            if (msg.message != WM_KEYDOWN && character(msg, code)) return true;
        }
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return true;
}

bool DialogKeyboard::key_down(MSG& msg, LRESULT code) {
    switch (msg.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            tab(shift_down());
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS) return false;
            arrow(msg.wParam == VK_LEFT || msg.wParam == VK_UP);
            return true;
        case VK_RETURN:
            enter();
            return true;
        case VK_ESCAPE:
            escape();
            return true;
        default:
            return false;
    }
}

bool DialogKeyboard::character(MSG& msg, LRESULT code) {
    auto c = static_cast<unsigned char>(msg.wParam);
    if (msg.message == WM_CHAR && (code & DLGC_WANTCHARS)) return false;
    if (c <= ' ') return false;
    if (mnemonic(c)) return true;
    // A letter that names nothing: a control that takes no characters lets it go.
    return msg.message == WM_CHAR;
}

void DialogKeyboard::tab(bool previous) {
    DialogNavigation navigation(dialog_);
    HWND focus = focus_control();
    HWND next = navigation.next_tab_item(focus, previous);
    if (!next) return;
    HWND target = tab_arrival(navigation, next);
    // Back from a later radio button of a group, the tab stop found is the
    // group's first button, which leads straight back to the checked one: the
    // group is passed over instead.
    if (focus && target == focus && next != focus)
        target = tab_arrival(navigation, navigation.next_tab_item(next, previous));
    set_dialog_focus(dialog_, target);
}

void DialogKeyboard::arrow(bool previous) {
    HWND focus = focus_control();
    if (!focus) return;
    HWND next = DialogNavigation(dialog_).next_group_item(focus, previous);
    if (next == focus) return;
    set_dialog_focus(dialog_, next);
    if ((SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) && checks_on_arrival(next)) press_space(next);
}

void DialogKeyboard::enter() {
    HWND focus = focus_control();
    int id = IDOK;
    if (focus && is_push_button(SendMessage(focus, WM_GETDLGCODE, 0, 0))) {
        id = GetDlgCtrlID(focus);
    } else {
        LRESULT def = SendMessage(dialog_, DM_GETDEFID, 0, 0);
        if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
    }
    HWND button = GetDlgItem(dialog_, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog_, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(button, BN_CLICKED));
}

void DialogKeyboard::escape() {
    HWND cancel = GetDlgItem(dialog_, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog_, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
}

bool DialogKeyboard::mnemonic(unsigned char letter) {
    HWND target = DialogNavigation(dialog_).mnemonic_target(focus_control(), letter);
    if (!target) return false;
    activate(target);
    return true;
}

// A push button named by its mnemonic is clicked where it stands; a check box
// or radio button takes the focus and is clicked; anything else takes the focus.
void DialogKeyboard::activate(HWND control) {
    LRESULT code = SendMessage(control, WM_GETDLGCODE, 0, 0);
    if (is_push_button(code)) {
        SendMessage(dialog_, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELPARAM(control, BN_CLICKED));
        return;
    }
    set_dialog_focus(dialog_, control);
    if (code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) press_space(control);
}

}  // namespace platform::user
