/*
 * Runs a message box as a modal dialog built from a template in memory. The running box's data
 * sits in one structure on the stack of run(), which the template points into and the dialog
 * procedure receives with WM_INITDIALOG. The template gives every control an empty rectangle;
 * sizes and places are worked out once the dialog exists and its font can be measured. A button's
 * command ends the dialog with that button's identifier, which run() returns after enabling again
 * the windows it had disabled.
 */
#include "platform/user/dialogs/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/user/core/window_manager.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/dialogs/message_box_layout.h"

namespace platform::user {

namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 0xFFFE;
constexpr DWORD kItemStyle = WS_CHILD | WS_VISIBLE;

struct ButtonSpec {
    int id;
    const char* text;
};

// The low four bits of the style choose the set, and a value without a case, MB_OK included, gets
// a lone OK. The result is therefore never empty, which default_index() relies on when it
// subtracts one from the count.
std::vector<ButtonSpec> buttons_of(UINT style) {
    switch (style & 0x0F) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default:
            return {{IDOK, "OK"}};
    }
}

// Everything one running box needs; it lives on the stack of run().
struct Box {
    std::string text;
    UINT style = 0;
    const MessageBoxLook* look = nullptr;
    std::vector<ButtonSpec> buttons;
    std::vector<DLGITEMTEMPLATE> items;
    DLGTEMPLATE tmpl{};

    // For MB_YESNOCANCEL | MB_ICONQUESTION, 0x23, the kind is 2 and the low nibble 3 picks the
    // buttons.
    int icon_kind() const { return (style & 0xF0) >> 4; }
    bool has_icon() const { return look->icon_class && icon_kind() >= 1 && icon_kind() <= 4; }
    size_t default_index() const {
        size_t wanted = (style & MB_DEFBUTTON3) ? 2 : (style & MB_DEFBUTTON2) ? 1 : 0;
        // A default beyond the last button falls back to the last: MB_DEFBUTTON3 with Yes and No
        // gives index 1.
        return std::min(wanted, buttons.size() - 1);
    }
    bool has_button(int id) const {
        return std::any_of(buttons.begin(), buttons.end(), [id](const ButtonSpec& b) { return b.id == id; });
    }
};

// Null for a window that is no dialog and for a dialog linked to something other than a Box, which
// is how text_of() tells message boxes from the rest.
Box* box_of(HWND dialog) {
    DialogWindow* d = DialogWindow::of(dialog);
    return d ? d->linked<Box>() : nullptr;
}

// The template keeps bare pointers into box.text and box.items, so neither may change, nor the Box
// move, from here until the dialog has been created. The item pointer is taken only after the last
// push_back, as growing the vector could move its storage.
void build_template(Box& box, LPCSTR caption) {
    const MessageBoxLook& look = *box.look;
    if (box.has_icon())
        box.items.push_back(
            {0, 0, 0, 0, kIconId, kItemStyle | static_cast<DWORD>(box.icon_kind()), look.icon_class, ""});
    box.items.push_back({0, 0, 0, 0, kTextId, kItemStyle | SS_LEFT | SS_NOPREFIX, "STATIC", box.text.c_str()});
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        DWORD kind = i == box.default_index() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // Only the first button starts a group, so all the buttons belong to one.
        box.items.push_back({0, 0, 0, 0, box.buttons[i].id, kItemStyle | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | kind,
                             look.button_class, box.buttons[i].text});
    }
    DLGTEMPLATE& t = box.tmpl;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | (look.font_face ? DS_SETFONT : 0);
    t.className = look.dialog_class;
    t.caption = caption ? caption : "";
    t.fontFace = look.font_face;
    t.fontPointSize = look.font_points;
    t.items = box.items.data();
    t.itemCount = static_cast<int>(box.items.size());
}

// DT_CALCRECT makes DrawText compute the rectangle without drawing. The limit matters for
// word-wrapped text; a single line widens the rectangle as needed, so callers pass 0 for it.
SIZE text_extent(HDC hdc, const std::string& text, int limit, UINT format) {
    RECT r{0, 0, limit, 0};
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

MessageBoxMeasures measure(HWND dialog, const Box& box, LPCSTR caption) {
    MessageBoxMeasures m;
    DialogWindow* d = DialogWindow::of(dialog);
    m.units = d->units;
    m.has_icon = box.has_icon();
    m.button_count = static_cast<int>(box.buttons.size());
    HDC hdc = GetDC(dialog);
    HGDIOBJ old = d->font ? SelectObject(hdc, d->font) : 0;
    // The text is measured without prefixes because its static control has SS_NOPREFIX and shows
    // each "&". Button labels are measured with them, so "&Yes" counts as "Yes".
    m.text = text_extent(hdc, box.text, MessageBoxLayout::text_width_limit(m.units),
                         DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    m.caption_width = caption ? text_extent(hdc, caption, 0, DT_SINGLELINE | DT_NOPREFIX).cx : 0;
    int widest = 0;
    for (const ButtonSpec& b : box.buttons)
        widest = std::max(widest, static_cast<int>(text_extent(hdc, b.text, 0, DT_SINGLELINE).cx));
    if (old) SelectObject(hdc, old);
    ReleaseDC(dialog, hdc);
    // One size serves all the buttons: the look's minimum, or the widest label plus a character's
    // width on either side. A label of 90 pixels with characters 8 wide needs 106.
    m.button = {std::max(m.units.x_pixels(box.look->button_units.cx), widest + 2 * m.units.char_width),
                m.units.y_pixels(box.look->button_units.cy)};
    return m;
}

// Centred on the owner's window, or on the screen, and kept on the screen.
POINT position(HWND dialog, SIZE size) {
    RECT screen;
    GetWindowRect(GetDesktopWindow(), &screen);
    RECT around = screen;
    if (HWND owner = GetWindow(dialog, GW_OWNER)) GetWindowRect(owner, &around);
    int x = (around.left + around.right - size.cx) / 2, y = (around.top + around.bottom - size.cy) / 2;
    // The outer max wins, so a box larger than the screen still shows its top left corner. A box
    // 300 wide over an owner spanning 0 to 200 would start at -50 and is moved to 0.
    x = std::max<int>(screen.left, std::min<int>(x, screen.right - size.cx));
    y = std::max<int>(screen.top, std::min<int>(y, screen.bottom - size.cy));
    return {x, y};
}

void lay_out(HWND dialog, const Box& box, LPCSTR caption) {
    MessageBoxPlaces p = MessageBoxLayout::place(measure(dialog, box, caption));
    auto put = [](HWND control, const RECT& r) {
        // A box without an icon has no such control, and its place is skipped.
        if (control) MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    };
    put(GetDlgItem(dialog, kIconId), p.icon);
    // The text control wraps at its own width: the measured one, so the lines break where they were measured.
    put(GetDlgItem(dialog, kTextId), p.text);
    for (size_t i = 0; i < box.buttons.size(); ++i) put(GetDlgItem(dialog, box.buttons[i].id), p.buttons[i]);
    POINT at = position(dialog, p.client);
    MoveWindow(dialog, at.x, at.y, p.client.cx, p.client.cy, FALSE);
}

BOOL box_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        Box* box = reinterpret_cast<Box*>(lParam);
        // Linking comes first, so that commands arriving later find the Box; one that arrives
        // before it is left unhandled.
        DialogWindow::of(dialog)->link(box);
        char caption[256];
        GetWindowText(dialog, caption, sizeof caption);
        lay_out(dialog, *box, caption);
        set_dialog_focus(dialog, GetDlgItem(dialog, box->buttons[box->default_index()].id));
        // FALSE keeps the focus just set on the default button.
        return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    Box* box = box_of(dialog);
    if (!box) return FALSE;
    // Closing the dialog posts IDCANCEL even when no Cancel button exists. With OK alone it
    // becomes IDOK; with Yes and No it matches no button, so the box stays open.
    int id = wParam;
    // Escape and closing ask for Cancel: a lone OK button answers them too.
    if (id == IDCANCEL && !box->has_button(IDCANCEL) && box->buttons.size() == 1) id = box->buttons[0].id;
    if (box->has_button(id)) EndDialog(dialog, id);
    return TRUE;
}

// The other windows of the task that a task- or system-modal box disables.
std::vector<HWND> disable_others() {
    std::vector<HWND> disabled;
    for (HWND h : window_manager().windows().top_levels())
        if (IsWindowVisible(h) && IsWindowEnabled(h)) {
            EnableWindow(h, FALSE);
            disabled.push_back(h);
        }
    return disabled;
}

}  // namespace

bool MessageBoxRunner::text_of(HWND dialog, std::string& text) {
    const Box* box = box_of(dialog);
    if (box) text = box->text;
    return box != nullptr;
}

int MessageBoxRunner::run(HWND owner, LPCSTR text, LPCSTR caption, UINT style, const MessageBoxLook& look) {
    Box box;
    box.text = text ? text : "";
    box.style = style;
    box.look = &look;
    box.buttons = buttons_of(style);
    build_template(box, caption);
    std::vector<HWND> disabled;
    // This happens before the dialog is created, otherwise the box would disable itself.
    if (style & (MB_SYSTEMMODAL | MB_TASKMODAL)) disabled = disable_others();
    int answer = dialogs().run_modal({0, &box.tmpl, owner, box_proc, reinterpret_cast<LPARAM>(&box), nullptr});
    for (HWND h : disabled)
        if (IsWindow(h)) EnableWindow(h, TRUE);
    // A negative result from the modal run is reported as 0, which is no button's identifier.
    return answer < 0 ? 0 : answer;
}

}  // namespace platform::user
