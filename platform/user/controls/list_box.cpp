/*
 * Answers the messages of a list box, whether it stands alone or is the list of a combo box, by
 * passing each along a chain: basics_, the item messages, the view messages, then mouse and
 * keyboard input or DefWindowProc. The entries live in items_, while selection_, caret_ and top_
 * are indexes into it. Adding or removing entries therefore first shifts selection_ and caret_,
 * then calls changed_items, which bounds top_, updates the bar and repaints. All rows share
 * item_height_, from which the scrolling range, hit testing and the fitted window height are
 * worked out.
 */
#include "platform/user/controls/list_box.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/listing.h"
#include "platform/gdi.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/dialog_units.h"
#include "platform/user/controls/list_box_painter.h"
#include "platform/user/controls/list_box_scroll_bar.h"
#include "platform/user/controls/scroll_bar_window.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// An owner-drawn list without LBS_HASSTRINGS keeps just a 32-bit value per item; other lists keep
// text.
bool has_strings(DWORD style) {
    return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
}

// Indexes travel as 16-bit words; -1 is 0xFFFF.
int index_param(WPARAM wParam) { return static_cast<INT16>(wParam); }

// The coordinates are signed: with the mouse captured, a point left of or above the window is
// negative, so 0xFFFF has to become -1 and not 65535.
POINT point_param(LPARAM lParam) { return {static_cast<INT16>(LOWORD(lParam)), static_cast<INT16>(HIWORD(lParam))}; }

}  // namespace

// CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK.
WNDCLASS ListBox::window_class() {
    return WNDCLASS{CS_DBLCLKS, &control_proc<ListBox>, 0, 0, 0, 0, LoadCursor(0, IDC_ARROW), 0, nullptr, "LISTBOX"};
}

// Without CS_DBLCLKS, the second click of a pair arrives as another WM_LBUTTONDOWN. The
// constructor recognizes a combo box's list by this class name and then takes the combo's handle
// from lpCreateParams.
WNDCLASS ListBox::combo_list_class() {
    return WNDCLASS{0, &control_proc<ListBox>, 0, 0, 0, 0, LoadCursor(0, IDC_ARROW), 0, nullptr, kComboListClassName};
}

ListBox* ListBox::of(HWND hwnd) { return find_data<ListBox>(hwnd); }

// Owner-drawn items are measured here, once: the control is being created, so
// inside a dialog this comes before WM_INITDIALOG.
ListBox::ListBox(Window& w, const CREATESTRUCT& cs)
    : hwnd_(w.handle),
      combo_(lstrcmpi(w.window_class->name.c_str(), kComboListClassName) == 0
                 ? static_cast<HWND>(reinterpret_cast<uintptr_t>(cs.lpCreateParams))
                 : 0),
      items_((cs.style & LBS_SORT) != 0, has_strings(cs.style)),
      notify_((cs.style & LBS_NOTIFY) != 0),
      owner_draw_((cs.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0),
      integral_(!(cs.style & LBS_NOINTEGRALHEIGHT)) {
    // The bar changes the client area, which the list answers as it answers
    // WM_SIZE: its own WM_SIZE goes by while it is being made.
    if (cs.style & WS_VSCROLL) {
        WindowScrollBars::attach(hwnd_);
        sized();
    }
    item_height_ = font_height();
    if (!owner_draw_) return;
    RECT c;
    GetClientRect(hwnd_, &c);
    // The owner is offered the font's height and may overwrite it.
    MEASUREITEMSTRUCT mis{
        control_type(), control_id(), 0, static_cast<UINT>(c.right), static_cast<UINT>(item_height_), 0};
    SendMessage(draw_target(), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    // The height is later a divisor, so it must not be 0: an answer of 0 becomes 1, and 300
    // becomes 255. LB_SETITEMHEIGHT accepts the same range.
    item_height_ = std::clamp<int>(mis.itemHeight, 1, 255);
}

ComboListOwner* ListBox::combo_owner() const { return find_data<ComboListOwner>(combo_); }

// Owner-draw requests go to the parent of identity(), whereas send_notification uses the parent of
// hwnd_ itself.
HWND ListBox::draw_target() const { return GetParent(identity()); }

WORD ListBox::control_id() const { return static_cast<WORD>(GetDlgCtrlID(identity())); }

int ListBox::font_height() const { return DialogUnits::of_font(font()).char_height; }

// Each helper clears `handled` in its default case when the message is not its own. The flag has
// to be set again before the second helper, or a view message that was answered would fall through
// to the switch below.
LRESULT ListBox::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (std::optional<LRESULT> r = basics_.handle(w, message, wParam, lParam, *this)) return *r;
    bool handled = true;
    LRESULT result = handle_items(message, wParam, lParam, handled);
    if (handled) return result;
    handled = true;
    result = handle_view(message, wParam, lParam, handled);
    if (handled) return result;
    switch (message) {
        case WM_LBUTTONDOWN:
            input_.button_down(point_param(lParam), false);
            return 0;
        case WM_LBUTTONDBLCLK:
            input_.button_down(point_param(lParam), true);
            return 0;
        case WM_MOUSEMOVE:
            input_.mouse_move(point_param(lParam), (wParam & MK_LBUTTON) != 0);
            return 0;
        case WM_LBUTTONUP:
            input_.button_up(point_param(lParam));
            return 0;
        case WM_MOUSEWHEEL:
            input_.wheel(static_cast<INT16>(wParam));
            return 0;
        case WM_KEYDOWN:
            input_.key_down(wParam);
            return 0;
        case WM_CHAR:
            input_.character(static_cast<char>(wParam));
            return 0;
        case WM_GETDLGCODE:
            // Inside a dialog, this keeps the arrow keys and typed characters coming here instead
            // of moving the focus or choosing mnemonics.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProc(hwnd_, message, wParam, lParam);
    }
}

LRESULT ListBox::handle_items(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    int index = index_param(wParam);
    switch (message) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
            return add(message, wParam, lParam);
        case LB_DELETESTRING:
            return remove(index);
        case LB_RESETCONTENT:
            reset();
            return LB_OKAY;
        case LB_GETCOUNT:
            return items_.count();
        case LB_GETTEXT:
            return get_text(index, reinterpret_cast<LPSTR>(lParam));
        case LB_GETTEXTLEN:
            return text_length(index);
        case LB_GETITEMDATA:
            return items_.valid(index) ? static_cast<LRESULT>(items_.at(index).data) : LB_ERR;
        case LB_SETITEMDATA:
            if (!items_.valid(index)) return LB_ERR;
            items_.at(index).data = static_cast<DWORD>(lParam);
            return LB_OKAY;
        case LB_FINDSTRING:
            return find(index, lParam);
        case LB_SELECTSTRING: {
            LRESULT found = find(index, lParam);
            if (found != LB_ERR) {
                select(static_cast<int>(found), false);
                // Needed although select also scrolls: select returns early when the item is
                // already selected, and the user may have scrolled it out of view.
                ensure_visible(static_cast<int>(found));
            }
            return found;
        }
        case LB_DIR:
            return list_directory(wParam, reinterpret_cast<LPCSTR>(lParam));
        default:
            handled = false;
            return 0;
    }
}

LRESULT ListBox::handle_view(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    int index = index_param(wParam);
    switch (message) {
        case LB_GETCURSEL:
            return selection_;
        case LB_SETCURSEL:
            // An index of -1 removes the selection. It then returns LB_ERR although it succeeded,
            // and ensure_visible ignores it.
            if (index != -1 && !items_.valid(index)) return LB_ERR;
            select(index, false);
            ensure_visible(index);
            return index == -1 ? LB_ERR : index;
        case LB_GETTOPINDEX:
            return top_;
        case LB_SETTOPINDEX:
            if (!items_.valid(index)) return LB_ERR;
            // A valid index can still be too far down to be the top: with 10 items and a page of
            // 4, asking for 8 gives 6 and still returns LB_OKAY.
            set_top(index);
            return LB_OKAY;
        case LB_GETITEMRECT:
            return item_rect_message(index, reinterpret_cast<RECT*>(lParam));
        case LB_GETITEMHEIGHT:
            return item_height_;
        case LB_SETITEMHEIGHT:
            return set_item_height(static_cast<INT16>(LOWORD(lParam)));
        case WM_SETREDRAW:
            set_redraw(wParam);
            return 0;
        case WM_SIZE:
            sized();
            return 0;
        case WM_VSCROLL:
            scroll(wParam, static_cast<INT16>(LOWORD(lParam)));
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd_, nullptr, TRUE);
            return 0;
        default:
            handled = false;
            return 0;
    }
}

// ---- Items ----

LRESULT ListBox::add(UINT message, WPARAM wParam, LPARAM lParam) {
    ListBoxItem item;
    if (items_.has_strings())
        item.text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
    else
        item.data = static_cast<DWORD>(lParam);
    int index =
        message == LB_ADDSTRING ? items_.add(std::move(item)) : items_.insert(index_param(wParam), std::move(item));
    // A full list has a code of its own; other negative results become LB_ERR.
    if (index == ListBoxItems::kFull) return LB_ERRSPACE;
    if (index < 0) return LB_ERR;
    inserted(index, items_.count());
    changed_items();
    return index;
}

// Keeps the selection and caret on the same items after one went in at `index`; `count` is the
// size including it. With item 2 selected, an insertion at 1 makes the selection 3, while a
// selection of -1 stays. The first item of an empty list must not push the caret from 0 to 1, past
// the end.
void ListBox::inserted(int index, int count) {
    if (selection_ >= index) ++selection_;
    if (count > 1 && caret_ >= index) ++caret_;
    note_window(WindowChange::ItemAdded, hwnd_, index);
}

LRESULT ListBox::remove(int index) {
    if (!items_.remove(index)) return LB_ERR;
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    // A caret on the removed item keeps its index and so lands on the next item. If that was the
    // last one, the clamp moves it back: with 3 items, removing 2 leaves the caret at 1. An empty
    // list gives 0.
    if (caret_ > index) --caret_;
    caret_ = std::clamp(caret_, 0, std::max(0, items_.count() - 1));
    note_window(WindowChange::ItemRemoved, hwnd_, index);
    changed_items();
    return items_.count();
}

void ListBox::reset() {
    WindowNote cleared{WindowChange::ItemsCleared, hwnd_};
    // Counted before the items are cleared, since the note reports how many there were. A list
    // that was already empty sends no note.
    cleared.previous = items_.count();
    items_.clear();
    selection_ = -1;
    caret_ = 0;
    top_ = 0;
    if (cleared.previous > 0) note_window(cleared);
    changed_items();
}

// The message carries no buffer size, so the caller must provide room for the text and its
// terminating zero, or for a DWORD when the list has no strings. The length returned leaves out
// the zero.
LRESULT ListBox::get_text(int index, LPSTR buffer) const {
    if (!items_.valid(index) || !buffer) return LB_ERR;
    const ListBoxItem& item = items_.at(index);
    if (!items_.has_strings()) {
        std::memcpy(buffer, &item.data, sizeof item.data);
        return sizeof item.data;
    }
    std::memcpy(buffer, item.text.c_str(), item.text.size() + 1);
    return static_cast<LRESULT>(item.text.size());
}

LRESULT ListBox::text_length(int index) const {
    if (!items_.valid(index)) return LB_ERR;
    return items_.has_strings() ? static_cast<LRESULT>(items_.at(index).text.size()) : sizeof(DWORD);
}

// For a list without strings, `key` is the value to look for, not a pointer to text.
LRESULT ListBox::find(int start, LPARAM key) const {
    int index = items_.has_strings() ? items_.find_prefix(start, key ? reinterpret_cast<LPCSTR>(key) : "")
                                     : items_.find_data(start, static_cast<DWORD>(key));
    return index < 0 ? LB_ERR : index;
}

// Adds to what is there; the index of the entry added last, LB_ERR when none,
// LB_ERRSPACE when the list filled before the listing ended.
LRESULT ListBox::list_directory(UINT attributes, LPCSTR pattern) {
    std::vector<dos::ListedEntry> listing = dos::list_entries(pattern ? pattern : "", attributes);
    std::vector<ListBoxItem> items;
    items.reserve(listing.size());
    for (dos::ListedEntry& entry : listing) items.push_back({std::move(entry.text), 0, std::move(entry.key)});
    const std::size_t listed = items.size();
    int count = items_.count();
    const std::vector<int> indices = items_.add_all(std::move(items));
    // All items are already in, so the count is replayed one by one, as if each had been added
    // alone. For an empty list the first call gets 1, which leaves the caret at 0.
    for (int index : indices) inserted(index, ++count);
    changed_items();
    // The entries that did fit stay in the list.
    if (indices.size() < listed) return LB_ERRSPACE;
    return indices.empty() ? LB_ERR : indices.back();
}

// ---- Geometry and scrolling ----

int ListBox::page() const {
    RECT c;
    GetClientRect(hwnd_, &c);
    // Counts whole rows: a height of 100 with items of 16 gives 6. At least 1, because with a page
    // of 0 ensure_visible would scroll past the very item it should show.
    return std::max(1, c.bottom / item_height_);
}

RECT ListBox::item_rect(int index) const {
    RECT c;
    GetClientRect(hwnd_, &c);
    // Rows above the top get negative positions: with top_ 5 and a height of 16, item 7 starts at
    // 32 and item 4 at -16. The index is not checked here.
    int y = (index - top_) * item_height_;
    return {0, y, c.right, y + item_height_};
}

int ListBox::item_at(int y) const {
    // Needs its own test because division rounds toward zero: -5 / 16 is 0, which would hit the
    // top row.
    if (y < 0) return -1;
    int index = top_ + y / item_height_;
    return items_.valid(index) ? index : -1;
}

LRESULT ListBox::item_rect_message(int index, RECT* out) const {
    if (!items_.valid(index) || !out) return LB_ERR;
    *out = item_rect(index);
    return LB_OKAY;
}

// The largest top that still fills the page: 10 items with a page of 4 give 6, and a list shorter
// than its page gives 0.
int ListBox::max_top() const { return std::max(0, items_.count() - page()); }

void ListBox::set_top(int index) {
    // Callers may pass any index; scroll relies on this when it steps past either end.
    index = std::clamp(index, 0, max_top());
    if (index == top_) return;
    top_ = index;
    update_scroll_bar();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ListBox::ensure_visible(int index) {
    if (!items_.valid(index)) return;
    // Scrolls as little as possible: with top_ 0 and a page of 4, item 6 gives a top of 3, so rows
    // 3 to 6 show.
    if (index < top_)
        set_top(index);
    else if (index >= top_ + page())
        set_top(index - page() + 1);
}

void ListBox::scroll(WPARAM code, int position) {
    switch (code) {
        case SB_LINEUP:
            set_top(top_ - 1);
            break;
        case SB_LINEDOWN:
            set_top(top_ + 1);
            break;
        case SB_PAGEUP:
            set_top(top_ - page());
            break;
        case SB_PAGEDOWN:
            set_top(top_ + page());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            set_top(position);
            break;
        case SB_TOP:
            set_top(0);
            break;
        case SB_BOTTOM:
            set_top(max_top());
            break;
        default:
            break;
    }
}

void ListBox::changed_items() {
    // Set directly, because set_top would skip the bar and the repaint when the top stays the
    // same, although the items have changed.
    top_ = std::min(top_, max_top());
    update_scroll_bar();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ListBox::update_scroll_bar() {
    const Window* w = find_window(hwnd_);
    if (!w || !(w->style & WS_VSCROLL)) return;
    list_scroll_bar(hwnd_, max_top(), top_, w->redraw);
}

LRESULT ListBox::set_item_height(int height) {
    if (height < 1 || height > 255) return LB_ERR;
    item_height_ = height;
    // Comes before changed_items, since the new window height decides the page and with it the
    // furthest top.
    fit_height();
    changed_items();
    return LB_OKAY;
}

void ListBox::sized() {
    // MoveWindow in fit_height brings WM_SIZE back here. Without this guard the cut height would
    // replace the wanted one, and the list could not grow back: 100 wanted with items of 16 is cut
    // to 96, but items of 20 later get the full 100.
    if (fitting_) return;
    RECT c;
    GetClientRect(hwnd_, &c);
    wanted_client_height_ = c.bottom;
    fit_height();
    changed_items();
}

// The classic list shows whole items only: its window is cut to the largest
// whole number of items that fits the height it was given.
void ListBox::fit_height() {
    const Window* w = find_window(hwnd_);
    // A list given less than one item's height keeps its size, as cutting it would leave no rows
    // at all.
    if (!integral_ || !w || wanted_client_height_ < item_height_) return;
    RECT c;
    GetClientRect(hwnd_, &c);
    int whole = wanted_client_height_ / item_height_ * item_height_;
    if (c.bottom == whole) return;
    fitting_ = true;
    // The window's height less the client's is the frame, which is added back: a window of 102
    // with a client height of 100 and 96 of whole rows becomes 98.
    MoveWindow(hwnd_, w->rect.left, w->rect.top, w->width(), whole + w->height() - c.bottom, TRUE);
    fitting_ = false;
}

void ListBox::paint(Window&, HDC hdc, const RECT& update) { ListBoxPainter(*this).paint(hdc, update); }

void ListBox::font_changed(Window&, bool redraw) {
    // Owner-drawn items keep the height their owner chose, whatever the font.
    if (!owner_draw_) {
        item_height_ = font_height();
        fit_height();
    }
    top_ = std::min(top_, max_top());
    update_scroll_bar();
    if (redraw) InvalidateRect(hwnd_, nullptr, TRUE);
}

void ListBox::set_redraw(WPARAM on) {
    // Goes first, so that drawing is on again when changed_items catches up with what changed in
    // the meantime.
    DefWindowProc(hwnd_, WM_SETREDRAW, on, 0);
    if (on) changed_items();
}

// ---- Selection, focus and notifications ----

void ListBox::select(int index, bool notify) {
    // Selecting the same item again still goes on if the caret has moved elsewhere, to bring it
    // back. An early return sends no notification either.
    if (index == selection_ && (index < 0 || index == caret_)) return;
    ListBoxPainter painter(*this);
    int old = selection_;
    // The focus mark is hidden while caret_ still names its old row, and shown again once the
    // caret and the scrolling have settled.
    painter.hide_focus();
    selection_ = index;
    if (index >= 0) caret_ = index;
    painter.selection_changed(old);
    ensure_visible(index);
    painter.selection_changed(index);
    painter.show_focus();
    if (old != index) {
        WindowNote moved{WindowChange::Selection, hwnd_, index};
        moved.previous = old;
        note_window(moved);
    }
    // Comes last, so a parent that asks for LB_GETCURSEL while handling it gets the new index. It
    // is sent even if just the caret moved.
    if (notify) send_notification(LBN_SELCHANGE);
}

void ListBox::focus_changed(Window&, bool focused) {
    ListBoxPainter(*this).focus_changed();
    if (!focused) {
        // Losing the focus ends a drag in progress; the capture is released only if this window
        // holds it.
        input_.cancel();
        if (GetCapture() == hwnd_) ReleaseCapture();
    }
    send_notification(focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void ListBox::send_notification(WORD code) {
    // A combo box's list sends no WM_COMMAND: it reports selection changes by a direct call and
    // drops the other codes.
    if (combo_) {
        if (code != LBN_SELCHANGE) return;
        if (ComboListOwner* owner = combo_owner()) owner->list_changed();
        return;
    }
    // LBS_NOTIFY governs just these two codes; the focus notifications go out without it.
    if ((code == LBN_SELCHANGE || code == LBN_DBLCLK) && !notify_) return;
    // The 16-bit layout of WM_COMMAND: the control's id in wParam, its handle in the low word of
    // lParam and the code in the high word.
    if (HWND parent = GetParent(hwnd_))
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd_)), MAKELPARAM(hwnd_, code));
}

}  // namespace platform::user
