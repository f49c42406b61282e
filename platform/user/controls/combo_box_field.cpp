/*
 * Paints the field afresh from the combo box's current state and stores nothing of its own. The
 * background and frame go down first, then the button, then the item, which is either text fetched
 * from the list or a WM_DRAWITEM request to the parent. Positions come from the combo box's
 * text_rect and button_rect, so the two parts do not overlap.
 */
#include "platform/user/controls/combo_box_field.h"

#include "platform/gdi.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

constexpr int kTextIndent = 2;

HBRUSH system_brush(int index) { return window_manager().default_proc().system_brush(index); }

void fill(HDC hdc, int left, int top, int right, int bottom, int colour) {
    RECT r{left, top, right, bottom};
    FillRect(hdc, &r, system_brush(colour));
}

}  // namespace

void ComboBoxField::paint(HDC hdc) const {
    HWND hwnd = combo_.hwnd();
    SelectObject(hdc, combo_.font() ? combo_.font() : GetStockObject(SYSTEM_FONT));
    // This also leaves the text and background colours on the DC, and draw_own_item relies on them
    // when the field is without the focus.
    HBRUSH brush = control_colors(hwnd, hdc, CTLCOLOR_LISTBOX);
    RECT all;
    GetClientRect(hwnd, &all);
    // The whole client area has to be filled, since the combo box answers WM_ERASEBKGND without
    // erasing.
    FillRect(hdc, &all, brush);
    FrameRect(hdc, &all, system_brush(COLOR_WINDOWFRAME));
    draw_button(hdc);
    RECT text = combo_.text_rect();
    int index = combo_.selection();
    if (combo_.owner_drawn())
        send_draw(hdc, index, text);
    else
        draw_own_item(hdc, brush, index, text);
}

// The classic drop button: a raised face with a black arrow over a short bar,
// parted from the text by the frame's colour; pressed, it is flat and the arrow
// moves down and right by a pixel.
void ComboBoxField::draw_button(HDC hdc) const {
    RECT b = combo_.button_rect();
    bool pressed = combo_.dropped();
    fill(hdc, b.left - 1, b.top, b.left, b.bottom, COLOR_WINDOWFRAME);
    fill(hdc, b.left, b.top, b.right, b.bottom, COLOR_BTNFACE);
    if (pressed) {
        fill(hdc, b.left, b.top, b.right, b.top + 1, COLOR_BTNSHADOW);
        fill(hdc, b.left, b.top, b.left + 1, b.bottom, COLOR_BTNSHADOW);
    } else {
        // The highlight stops a pixel short at the top right and bottom left, leaving those
        // corners to the shadow.
        fill(hdc, b.left, b.top, b.right - 1, b.top + 1, COLOR_BTNHIGHLIGHT);
        fill(hdc, b.left, b.top, b.left + 1, b.bottom - 1, COLOR_BTNHIGHLIGHT);
        fill(hdc, b.left, b.bottom - 1, b.right, b.bottom, COLOR_BTNSHADOW);
        fill(hdc, b.right - 1, b.top, b.right, b.bottom, COLOR_BTNSHADOW);
    }
    int shift = pressed ? 1 : 0;
    int cx = (b.left + b.right) / 2 + shift;
    int top = (b.top + b.bottom) / 2 - 3 + shift;
    // Each row loses a pixel on both sides, giving widths of 7, 5, 3 and 1. One row stays empty
    // before the bar, so the figure is six rows high and starts three above the middle.
    for (int row = 0; row < 4; ++row) fill(hdc, cx - 3 + row, top + row, cx + 4 - row, top + row + 1, COLOR_BTNTEXT);
    fill(hdc, cx - 3, top + 5, cx + 4, top + 6, COLOR_BTNTEXT);
}

void ComboBoxField::draw_own_item(HDC hdc, HBRUSH brush, int index, const RECT& r) const {
    HWND list = combo_.list();
    bool focused = combo_.focused();
    if (index >= 0) {
        LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        // An error answer is negative and counts as length 0. LB_GETTEXT also writes a terminating
        // zero, which falls on the string's own terminator, so no extra byte is needed.
        std::string text(static_cast<size_t>(std::max<LRESULT>(0, length)), '\0');
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        COLORREF text_colour = GetTextColor(hdc), back = GetBkColor(hdc);
        if (focused) {
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
        } else {
            FillRect(hdc, &r, brush);
            if (!IsWindowEnabled(combo_.hwnd())) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        }
        // ETO_OPAQUE fills the whole rectangle with the background colour, so the highlight spans
        // the field and not just the letters.
        ExtTextOut(hdc, r.left + kTextIndent, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, text.c_str(),
                   static_cast<UINT>(text.size()), nullptr);
        // The colours from control_colors are put back before the focus rectangle is drawn.
        SetTextColor(hdc, text_colour);
        SetBkColor(hdc, back);
    }
    // Outside the test above, so an empty field still shows that it has the focus.
    if (focused) DrawFocusRect(hdc, &r);
}

// The owner draws the field whole each time; with no selection there is nothing
// for it to draw but the focus.
void ComboBoxField::send_draw(HDC hdc, int index, const RECT& rect) const {
    bool focused = combo_.focused();
    if (index < 0 && !focused) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(combo_.hwnd()));
    dis.itemID = index;
    // With the focus, index -1 gives ODA_FOCUS and ODS_FOCUS, while index 2 gives ODA_DRAWENTIRE
    // with ODS_SELECTED and ODS_FOCUS. Without the focus the state starts at 0; a disabled control
    // adds ODS_DISABLED in either case.
    dis.itemAction = index < 0 ? ODA_FOCUS : ODA_DRAWENTIRE;
    dis.itemState = focused ? (index < 0 ? ODS_FOCUS : ODS_SELECTED | ODS_FOCUS) : 0;
    if (!IsWindowEnabled(combo_.hwnd())) dis.itemState |= ODS_DISABLED;
    dis.hwndItem = combo_.hwnd();
    dis.hDC = hdc;
    dis.rcItem = rect;
    // There is no item to ask about at -1, so the owner gets 0 rather than the list's error value.
    dis.itemData =
        index < 0 ? 0 : static_cast<DWORD>(SendMessage(combo_.list(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    SendMessage(GetParent(combo_.hwnd()), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace platform::user
