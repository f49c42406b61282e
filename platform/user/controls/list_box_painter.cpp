/*
 * Draws list items along two routes that meet in draw, which picks between the control's own text
 * and a WM_DRAWITEM message. paint walks the visible items from the top one and fills what is left
 * below them; the focus and selection calls go through refresh, which draws one item at once or
 * invalidates it. Both routes call prepare on their DC first, since the drawing relies on the font
 * and colours it sets. Nothing is stored here: selection, caret and focus are read from the list
 * at each call.
 */
#include "platform/user/controls/list_box_painter.h"

#include "platform/gdi.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// Text starts this far inside the item, as the classic lists have it.
constexpr int kTextIndent = 2;

// Edges are half-open, so an item ending at 16 does not meet an area starting at 16.
bool intersects(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

UINT ListBoxPainter::state_of(int index, bool with_focus) const {
    UINT state = 0;
    // Without the index >= 0 test, the -1 of an empty list would equal a selection of -1 and count
    // as selected.
    if (index >= 0 && index == list_.selection()) state |= ODS_SELECTED;
    if (with_focus && list_.focused() && (index < 0 || index == list_.caret())) state |= ODS_FOCUS;
    if (!IsWindowEnabled(list_.hwnd())) state |= ODS_DISABLED;
    return state;
}

bool ListBoxPainter::can_draw() const {
    const Window* w = find_window(list_.hwnd());
    // Only refresh asks this; paint draws without the check.
    return w && w->redraw && !w->destroying && window_manager().geometry().is_shown(*w);
}

HBRUSH ListBoxPainter::prepare(HDC hdc) const {
    SelectObject(hdc, list_.font() ? list_.font() : GetStockObject(SYSTEM_FONT));
    return control_colors(list_.identity(), hdc, CTLCOLOR_LISTBOX);
}

void ListBoxPainter::paint(HDC hdc, const RECT& area) const {
    HBRUSH brush = prepare(hdc);
    RECT client;
    GetClientRect(list_.hwnd(), &client);
    int count = list_.items().count();
    int filled_to = 0;
    for (int i = list_.top(); i < count; ++i) {
        RECT r = list_.item_rect(i);
        if (r.top >= client.bottom) break;
        // Recorded before the area test, so items skipped as already intact still push the final
        // fill below them.
        filled_to = r.bottom;
        if (!intersects(r, area)) continue;
        // The owner may leave parts of its item unpainted, so the background goes in first;
        // draw_own fills its own.
        if (list_.owner_drawn()) FillRect(hdc, &r, brush);
        draw(hdc, brush, i, ODA_DRAWENTIRE, state_of(i, true));
    }
    // Three items of 16 pixels in a client 60 high leave 48 to 60 to fill; an empty list leaves
    // the whole client.
    RECT rest{0, filled_to, client.right, client.bottom};
    FillRect(hdc, &rest, brush);
    if (count == 0 && list_.focused()) draw(hdc, brush, -1, ODA_FOCUS, state_of(-1, true));
}

void ListBoxPainter::focus_changed() const {
    // An empty list has no caret item to name, so -1 stands for it, and refresh then uses the
    // rectangle of item 0.
    int target = list_.items().count() ? list_.caret() : -1;
    refresh(target, ODA_FOCUS, state_of(target, true));
}

void ListBoxPainter::hide_focus() const {
    if (!list_.focused()) return;
    int target = list_.items().count() ? list_.caret() : -1;
    // Passing false leaves ODS_FOCUS out although the list still has the focus; the ODA_FOCUS
    // action alone toggles the rectangle off.
    refresh(target, ODA_FOCUS, state_of(target, false));
}

void ListBoxPainter::show_focus() const {
    if (list_.focused()) focus_changed();
}

void ListBoxPainter::selection_changed(int index) const {
    // Either side of a selection change may be -1 for no selection, which is skipped here.
    if (list_.items().valid(index)) refresh(index, ODA_SELECT, state_of(index, false));
}

void ListBoxPainter::refresh(int index, UINT action, UINT state) const {
    if (!can_draw()) return;
    HWND hwnd = list_.hwnd();
    RECT r = list_.item_rect(index < 0 ? 0 : index);
    RECT client;
    GetClientRect(hwnd, &client);
    if (!intersects(r, client)) return;
    // Pixels a paint will redraw anyway: drawing them now would be lost, and an
    // inverted focus rectangle drawn now would be counted twice by its owner.
    if (find_window(hwnd)->update.intersects(r)) {
        InvalidateRect(hwnd, &r, TRUE);
        return;
    }
    HDC hdc = GetDC(hwnd);
    // This DC has not been through paint, so the font and colours have to be set again before
    // drawing.
    HBRUSH brush = prepare(hdc);
    draw(hdc, brush, index, action, state);
    ReleaseDC(hwnd, hdc);
}

void ListBoxPainter::draw(HDC hdc, HBRUSH brush, int index, UINT action, UINT state) const {
    RECT r = list_.item_rect(index < 0 ? 0 : index);
    if (list_.owner_drawn())
        send_draw(hdc, index, r, action, state);
    else
        draw_own(hdc, brush, index, r, action, state);
}

void ListBoxPainter::draw_own(HDC hdc, HBRUSH brush, int index, const RECT& r, UINT action, UINT state) const {
    // A pure ODA_FOCUS action skips the text, leaving the pixels in place for the rectangle to
    // invert. The index test keeps -1 away from at().
    if (index >= 0 && (action & (ODA_DRAWENTIRE | ODA_SELECT))) {
        const std::string& text = list_.items().at(index).text;
        COLORREF text_colour = GetTextColor(hdc), back = GetBkColor(hdc);
        if (state & ODS_SELECTED) {
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
            // ETO_OPAQUE fills the whole item with the highlight colour in the same call that
            // writes the text.
            ExtTextOut(hdc, r.left + kTextIndent, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, text.c_str(),
                       static_cast<UINT>(text.size()), nullptr);
        } else {
            FillRect(hdc, &r, brush);
            if (state & ODS_DISABLED) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
            // In opaque mode the text would lay its background colour over the brush just painted.
            int mode = SetBkMode(hdc, TRANSPARENT);
            ExtTextOut(hdc, r.left + kTextIndent, r.top, ETO_CLIPPED, &r, text.c_str(), static_cast<UINT>(text.size()),
                       nullptr);
            SetBkMode(hdc, mode);
        }
        // paint prepares its DC once for all items, so without this the next item would inherit
        // the highlight or grey colours.
        SetTextColor(hdc, text_colour);
        SetBkColor(hdc, back);
    }
    // DrawFocusRect inverts, so a second call erases the first. The combined test draws once even
    // when both the action and the state ask for it.
    if ((action & ODA_FOCUS) || (state & ODS_FOCUS)) DrawFocusRect(hdc, &r);
}

void ListBoxPainter::send_draw(HDC hdc, int index, const RECT& rect, UINT action, UINT state) const {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = list_.control_type();
    dis.CtlID = list_.control_id();
    dis.itemID = index;
    dis.itemAction = action;
    dis.itemState = state;
    // For a dropped list the type, id and window are all the combo box's, so its owner sees one
    // control.
    dis.hwndItem = list_.identity();
    dis.hDC = hdc;
    dis.rcItem = rect;
    dis.itemData = list_.items().valid(index) ? list_.items().at(index).data : 0;
    // The structure lives on the stack, which works because SendMessage returns only after the
    // message is handled.
    SendMessage(list_.draw_target(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace platform::user
