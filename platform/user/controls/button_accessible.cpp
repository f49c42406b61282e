/*
 * Describes a button window to assistive technology and carries out the one action offered for it.
 * Both directions first sort the window into a shape by the dialog code it answers, so they agree
 * on what it is. State is fetched by messages at each call and nothing is kept between calls.
 */
#include "platform/user/controls/button_accessible.h"

namespace platform::user {

namespace {

using host::AccessibleRole;

enum class Shape { Push, Check, Radio, Group, Picture };

// The order of the tests matters: push and radio buttons of the BUTTON class also set DLGC_BUTTON,
// so testing that first would turn them all into check boxes. Owner-drawn ones answer
// DLGC_UNDEFPUSHBUTTON and count as Push.
Shape shape_of(const Window& w) {
    LRESULT code = SendMessage(w.handle, WM_GETDLGCODE, 0, 0);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) return Shape::Push;
    if (code & DLGC_RADIOBUTTON) return Shape::Radio;
    if (code & DLGC_BUTTON) return Shape::Check;
    // A group box's frame, or a button that is only a picture.
    return (w.style & 0x0F) == BS_GROUPBOX ? Shape::Group : Shape::Picture;
}

}  // namespace

void ButtonAccessible::describe(const Window& w, host::AccessibleNode& node) const {
    Shape shape = shape_of(w);
    switch (shape) {
        case Shape::Group:
            node.role = AccessibleRole::Panel;
            return;
        case Shape::Picture:
            node.role = AccessibleRole::Icon;
            return;
        case Shape::Push:
            node.role = AccessibleRole::PushButton;
            node.actions = {"click"};
            if (SendMessage(w.handle, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) node.states |= host::kStateDefault;
            break;
        case Shape::Check:
        case Shape::Radio:
            node.role = shape == Shape::Check ? AccessibleRole::CheckBox : AccessibleRole::RadioButton;
            node.actions = {shape == Shape::Check ? "toggle" : "click"};
            node.states |= host::kStateCheckable;
            // An indeterminate mark, 2, does not set the checked state.
            if (SendMessage(w.handle, BM_GETCHECK, 0, 0) == 1) node.states |= host::kStateChecked;
            break;
    }
    node.states |= host::kStateFocusable;
    // 0x0004 is the pressed bit that ButtonState::state_bits sets.
    if (SendMessage(w.handle, BM_GETSTATE, 0, 0) & 0x0004) node.states |= host::kStatePressed;
}

bool ButtonAccessible::act(Window& w, int item, int action) const {
    // A button has no items, and describe lists a single action, so index 0 is the one valid
    // choice.
    if (item >= 0 || action != 0) return false;
    HWND hwnd = w.handle;
    switch (shape_of(w)) {
        case Shape::Push:
            if (!w.parent) return false;
            // Goes straight to the parent, so the button neither takes the focus nor looks
            // pressed.
            SendMessage(w.parent, WM_COMMAND, w.id, MAKELPARAM(hwnd, BN_CLICKED));
            return true;
        case Shape::Check:
        case Shape::Radio:
            SendMessage(hwnd, WM_KEYDOWN, VK_SPACE, 1);
            SendMessage(hwnd, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
            return true;
        default:
            return false;
    }
}

}  // namespace platform::user
