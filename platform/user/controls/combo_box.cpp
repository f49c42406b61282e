/*
 * Runs a field window together with a hidden popup that holds a list box; the list owns the items
 * and the selection, and the field mirrors them. A message is offered first to basics_ (paint,
 * font, focus), then to the table of list messages, then to the switch in handle(). The
 * constructor makes the popup and the list, drop() and close() show and hide them, and the list
 * reports back through the list_* callbacks. announced_ decides whether the parent gets
 * CBN_SELCHANGE, and drop_selection_ is what a cancelled list returns to.
 */
#include "platform/user/controls/combo_box.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user/controls/combo_box_field.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/dialog_units.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// The field: a one-pixel frame, then this much space around the item.
constexpr int kFieldPad = 2;
constexpr int kButtonWidth = 17;

// One row of the translation from a combo box message to the list box message with the same
// parameters.
struct Forwarded {
    UINT combo;
    UINT list;
    bool changes;  // may change what the field shows
};

// A message with no row here goes on to the switch in handle(). A row that can alter the items or
// the selection needs true, or the field keeps showing the old item and announced_ goes stale.
constexpr Forwarded kForwarded[] = {
    {CB_ADDSTRING, LB_ADDSTRING, true},       {CB_INSERTSTRING, LB_INSERTSTRING, true},
    {CB_DELETESTRING, LB_DELETESTRING, true}, {CB_RESETCONTENT, LB_RESETCONTENT, true},
    {CB_SETCURSEL, LB_SETCURSEL, true},       {CB_SELECTSTRING, LB_SELECTSTRING, true},
    {CB_SETITEMDATA, LB_SETITEMDATA, true},   {CB_DIR, LB_DIR, true},
    {CB_GETCOUNT, LB_GETCOUNT, false},        {CB_GETCURSEL, LB_GETCURSEL, false},
    {CB_GETLBTEXT, LB_GETTEXT, false},        {CB_GETLBTEXTLEN, LB_GETTEXTLEN, false},
    {CB_GETITEMDATA, LB_GETITEMDATA, false},  {CB_FINDSTRING, LB_FINDSTRING, false},
};

// The CBS_* and LBS_* bits have different values, so each is translated by name; WS_VSCROLL is a
// general window style and is copied as it is.
DWORD list_style(DWORD combo) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | (combo & WS_VSCROLL);
    if (combo & CBS_SORT) style |= LBS_SORT;
    if (combo & CBS_OWNERDRAWFIXED) style |= LBS_OWNERDRAWFIXED;
    if (combo & CBS_OWNERDRAWVARIABLE) style |= LBS_OWNERDRAWVARIABLE;
    if (combo & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
    if (combo & CBS_NOINTEGRALHEIGHT) style |= LBS_NOINTEGRALHEIGHT;
    return style;
}

int text_height(HFONT font) { return DialogUnits::of_font(font).char_height; }

}  // namespace

WNDCLASS ComboBox::window_class() {
    // CS_DBLCLKS makes the second press of a quick pair arrive as WM_LBUTTONDBLCLK, which handle()
    // therefore treats as another press.
    return WNDCLASS{CS_DBLCLKS, &control_proc<ComboBox>, 0, 0, 0, 0, LoadCursor(0, IDC_ARROW), 0, nullptr, "COMBOBOX"};
}

WNDCLASS ComboBox::drop_class() {
    return WNDCLASS{0, &DefWindowProc, 0, 0, 0, 0, LoadCursor(0, IDC_ARROW), 0, nullptr, kComboDropClassName};
}

// The field is measured first (itemID -1), then the dropped list measures its
// items (itemID 0) as it is made; both before the combo box's creation returns.
ComboBox::ComboBox(Window& w, const CREATESTRUCT& cs)
    : hwnd_(w.handle),
      owner_draw_((cs.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0),
      requested_height_(cs.cy) {
    // No WM_SETFONT has come yet, so the height starts from font 0; font_changed() computes it
    // again unless the owner draws the items.
    field_item_height_ = text_height(0);
    if (owner_draw_) {
        MEASUREITEMSTRUCT mis{ODT_COMBOBOX,
                              static_cast<UINT>(GetDlgCtrlID(hwnd_)),
                              static_cast<UINT>(-1),
                              static_cast<UINT>(cs.cx),
                              static_cast<UINT>(field_item_height_),
                              0};
        SendMessage(GetParent(hwnd_), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        // The owner's answer is held between 1 and 255: a height of 0 becomes 1, and 400 becomes
        // 255.
        field_item_height_ = std::clamp<int>(mis.itemHeight, 1, 255);
    }
    // Made without WS_VISIBLE, so it stays hidden until drop() shows it.
    frame_ = CreateWindow(kComboDropClassName, "", WS_POPUP, 0, 0, cs.cx, requested_height_, hwnd_, 0, cs.hInstance,
                          nullptr);
    // list_ stays 0 on this path, which makes WM_CREATE answer -1.
    if (!frame_) return;
    // With a requested height of 100 and a field of 22 the list gets 78. The combo box's handle
    // travels as the creation parameter.
    list_ = CreateWindow(kComboListClassName, "", list_style(cs.style), 0, 0, cs.cx,
                         std::max(1, requested_height_ - field_height()), frame_, 0, cs.hInstance,
                         reinterpret_cast<LPVOID>(static_cast<uintptr_t>(hwnd_)));
    // Shrinking the window loses nothing, since requested_height_ already holds the full height
    // that drop_rect() needs.
    fit_field();
}

// The frame and the padding count at top and bottom: an item height of 16 gives 16 + 2 * 3 = 22.
int ComboBox::field_height() const { return field_item_height_ + 2 * (1 + kFieldPad); }

// In client coordinates, inside the one-pixel frame: a client area of 100 by 22 gives left 82, top
// 1, right 99, bottom 21. The lower bound of 1 keeps a very small window from yielding negative
// edges.
RECT ComboBox::button_rect() const {
    RECT c;
    GetClientRect(hwnd_, &c);
    return {std::max(1, c.right - 1 - kButtonWidth), 1, std::max(1, c.right - 1), std::max(1, c.bottom - 1)};
}

// What the frame, the padding and the button leave: for the same 100 by 22 field, left 3, top 3,
// right 79, bottom 19. The right edge is never less than the left.
RECT ComboBox::text_rect() const {
    RECT b = button_rect();
    int inset = 1 + kFieldPad;
    return {inset, inset, std::max(inset, b.left - 1 - kFieldPad), inset + field_item_height_};
}

int ComboBox::selection() const { return static_cast<int>(SendMessage(list_, LB_GETCURSEL, 0, 0)); }

LRESULT ComboBox::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (std::optional<LRESULT> r = basics_.handle(w, message, wParam, lParam, *this)) return *r;
    LRESULT result = 0;
    if (forward(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_CREATE:
            return list_ ? 0 : -1;  // a combo box is nothing without its list
        case CB_SHOWDROPDOWN:
            if (wParam)
                drop();
            else
                close(true);
            // Closing through this message keeps the selection, as Enter does.
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return dropped_;
        case CB_GETDROPPEDCONTROLRECT:
            if (lParam) *reinterpret_cast<RECT*>(lParam) = drop_rect();
            return CB_OKAY;
        case WM_GETTEXT:
            return get_text(wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            // Without a selection the list answers with a negative error code, reported here as
            // length 0.
            return std::max<LRESULT>(0, SendMessage(list_, LB_GETTEXTLEN, selection(), 0));
        case WM_ENABLE:
            redraw_field();
            return 0;
        case WM_GETDLGCODE:
            return dialog_code(lParam);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            button_down();
            return 0;
        case WM_KEYDOWN:
            key_down(wParam, lParam);
            return 0;
        case WM_SYSKEYDOWN:
            // Keys pressed with Alt come as WM_SYSKEYDOWN; all but the two arrows must reach
            // DefWindowProc, or the system would lose its Alt keys.
            if (wParam != VK_DOWN && wParam != VK_UP) break;
            toggle();
            return 0;
        case WM_CHAR:
            SendMessage(list_, WM_CHAR, wParam, lParam);
            return 0;
        case WM_DESTROY:
            // The list is a child of the popup and goes with it. Both handles are cleared so that
            // later list messages get CB_ERR and drop() does nothing.
            if (frame_) DestroyWindow(frame_);
            frame_ = list_ = 0;
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd_, message, wParam, lParam);
}

// Returns whether the message was in the table; only then is result set.
bool ComboBox::forward(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const Forwarded* f = std::find_if(std::begin(kForwarded), std::end(kForwarded),
                                      [&](const Forwarded& x) { return x.combo == message; });
    if (f == std::end(kForwarded)) return false;
    result = list_ ? SendMessage(list_, f->list, wParam, lParam) : CB_ERR;
    if (f->changes) {
        // A change the program makes itself counts as known to the parent, so announce() sends no
        // CBN_SELCHANGE for it later.
        announced_ = selection();
        redraw_field();
    }
    return true;
}

// Enter and Escape belong to the dropped list, not to the dialog's buttons.
LRESULT ComboBox::dialog_code(LPARAM lParam) const {
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // lParam may be null when the dialog asks in general and not about one key. With the list up,
    // both keys are left to the dialog.
    if (dropped_ && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
    return code;
}

// size includes the terminating zero: with size 5, "Monday" is copied as "Mond" and 4 is returned.
// The text is read from the list's items because LB_GETTEXT takes no buffer size. Without a
// selection, or when the items hold no strings, the buffer becomes empty.
LRESULT ComboBox::get_text(WPARAM size, LPSTR buffer) const {
    if (!buffer || size == 0) return 0;
    buffer[0] = 0;
    ListBox* list = ListBox::of(list_);
    int index = selection();
    if (!list || !list->items().has_strings() || !list->items().valid(index)) return 0;
    const std::string& text = list->items().at(index).text;
    size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

void ComboBox::key_down(WPARAM key, LPARAM lParam) {
    switch (key) {
        case VK_F4:
            toggle();
            break;
        case VK_RETURN:
            // With the list already up, close() returns at once, so Enter and Escape have no
            // effect here.
            close(true);
            break;
        case VK_ESCAPE:
            close(false);
            break;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            // The list moves the selection whether it is down or not; list_changed() then decides
            // if the parent hears of it now.
            SendMessage(list_, WM_KEYDOWN, key, lParam);
            break;
        default:
            break;
    }
}

void ComboBox::button_down() {
    if (GetFocus() != hwnd_) SetFocus(hwnd_);
    // Setting the focus sends messages and may not succeed. The list drops only if the combo box
    // really has the focus, since losing it is what closes the list.
    if (GetFocus() == hwnd_) toggle();
}

void ComboBox::toggle() {
    if (dropped_)
        close(true);
    else
        drop();
}

RECT ComboBox::drop_rect() const {
    RECT field;
    GetWindowRect(hwnd_, &field);
    // Screen coordinates, directly below the field; at least one pixel high even when the template
    // asked for no more than the field.
    int height = std::max(1, requested_height_ - field_height());
    return {field.left, field.bottom, field.right, field.bottom + height};
}

void ComboBox::drop() {
    if (dropped_ || !list_) return;
    // Sent before anything is read from the list, so a parent that fills the list on CBN_DROPDOWN
    // has its items and selection taken into account below.
    notify(CBN_DROPDOWN);
    drop_selection_ = selection();
    RECT r = drop_rect();
    int width = r.right - r.left;
    MoveWindow(list_, 0, 0, width, r.bottom - r.top, FALSE);
    // The list's height is read back after the move, so the popup fits the height the list really
    // took.
    RECT list_rect;
    GetWindowRect(list_, &list_rect);
    int height = list_rect.bottom - list_rect.top;
    // Below the field when it fits on the screen, else above it.
    RECT screen;
    GetWindowRect(GetDesktopWindow(), &screen);
    // On a screen 480 high, with r.top 430, a field of 22 and a list of 78, the bottom would be
    // 508, so y becomes 430 - 22 - 78 = 330 and the list ends where the field starts.
    int y = r.top + height <= screen.bottom ? r.top : r.top - field_height() - height;
    MoveWindow(frame_, r.left, y, width, height, FALSE);
    if (ListBox* list = ListBox::of(list_)) list->ensure_visible(drop_selection_);
    raise_frame();
    // Shown without activation, so the dialog stays the active window.
    ShowWindow(frame_, SW_SHOWNA);
    // With the capture, presses outside the list reach it too and can close it.
    SetCapture(list_);
    dropped_ = true;
    redraw_field();
    note_window(WindowChange::Dropped, hwnd_, -1, true);
}

// The popup was made with the combo box, before its dialog was activated and
// went on top: it goes above the dialog again each time it drops.
void ComboBox::raise_frame() {
    // The order is kept twice, in the window manager and in the host's native windows; the second
    // is raised only when there is a display and a native window.
    window_manager().windows().raise(frame_);
    host::Display* display = kernel::host().display;
    if (host::NativeWindow native = native_window(frame_); display && native) display->raise(native);
}

void ComboBox::close(bool keep) {
    if (!dropped_) return;
    // Cleared first, so that a close() reached again from the calls below returns at once.
    dropped_ = false;
    // The capture may have passed to another window by now, which must not lose it.
    if (GetCapture() == list_) ReleaseCapture();
    ShowWindow(frame_, SW_HIDE);
    note_window(WindowChange::Dropped, hwnd_, -1, false);
    // Put back before the field is redrawn, so that the field shows the restored item.
    if (!keep) SendMessage(list_, LB_SETCURSEL, static_cast<WPARAM>(drop_selection_), 0);
    redraw_field();
    if (keep) announce();
}

void ComboBox::list_changed() {
    redraw_field();
    // While the list is down the field follows each move, but the parent is told only by
    // close(true).
    if (!dropped_) announce();
}

// A press on the field closes the list with what it shows; anywhere else the
// press only cancels the list.
void ComboBox::list_pressed_outside(POINT screen) {
    RECT field;
    GetWindowRect(hwnd_, &field);
    bool on_field =
        screen.x >= field.left && screen.x < field.right && screen.y >= field.top && screen.y < field.bottom;
    close(on_field);
}

// A release over an item chooses it. Elsewhere (the press that dropped the list
// coming up on the field, or a drag out of the list) the list stays down.
void ComboBox::list_released(bool on_item) {
    if (on_item) close(true);
}

void ComboBox::announce() {
    // Compares with what the parent last knew: going from item 2 to 4 and back to 2 in the dropped
    // list sends nothing.
    int current = selection();
    if (current == announced_) return;
    // Stored before the parent is told, so a nested call during CBN_SELCHANGE does not report the
    // same selection again.
    announced_ = current;
    notify(CBN_SELCHANGE);
}

void ComboBox::paint(Window&, HDC hdc, const RECT&) { ComboBoxField(*this).paint(hdc); }

void ComboBox::focus_changed(Window&, bool focused) {
    // Runs before CBN_KILLFOCUS goes out, so the parent then finds the old selection restored.
    if (!focused) close(false);
    redraw_field();
    notify(focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

void ComboBox::font_changed(Window&, bool redraw) {
    HFONT font = basics_.font();
    if (list_) SendMessage(list_, WM_SETFONT, font, FALSE);
    // An owner-drawn field keeps the height its owner gave at creation, whatever the font.
    if (!owner_draw_) {
        field_item_height_ = text_height(font);
        fit_field();
    }
    if (redraw) redraw_field();
}

// The window is the field alone; the rest of the template's height is the list's.
void ComboBox::fit_field() {
    const Window* w = find_window(hwnd_);
    // Moves the window only when the height differs, which spares a needless resize and repaint.
    if (w && w->height() != field_height())
        MoveWindow(hwnd_, w->rect.left, w->rect.top, w->width(), field_height(), TRUE);
}

void ComboBox::notify(WORD code) {
    // The control's id goes in wParam; the handle and the notification code share lParam, 16 bits
    // each.
    if (HWND parent = GetParent(hwnd_))
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd_)), MAKELPARAM(hwnd_, code));
}

void ComboBox::redraw_field() { InvalidateRect(hwnd_, nullptr, FALSE); }

}  // namespace platform::user
