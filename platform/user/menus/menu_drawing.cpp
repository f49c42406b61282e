/*
 * Paints bars and popups from a menu and a layout computed for it, pairing item i with rectangle
 * i. Both painters go from back to front: background, frame line, then for each item the
 * highlight, the colours and the text. They leave the menu font, the transparent background mode
 * and the last text colour set in the caller's DC.
 */
#include "platform/user/menus/menu_drawing.h"

#include <string>

#include "platform/gdi.h"

namespace platform::user {

void MenuDrawing::fill(HDC hdc, const RECT& r, int colour_index) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(colour_index));
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
}

void MenuDrawing::text(HDC hdc, std::string_view text, RECT r, UINT align) {
    if (text.empty()) return;
    std::string s(text);
    // The '&' marks are left for DrawText to turn into underlines, so DT_NOPREFIX must stay out of
    // the flags.
    DrawText(hdc, s.c_str(), static_cast<int>(s.size()), &r, align | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
}

COLORREF MenuDrawing::text_colour(const MenuItem& item, bool selected) {
    // Inactive is tested first, so a grayed item keeps its grey text even on the highlight.
    if (item.inactive()) return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
}

void MenuDrawing::check_mark(HDC hdc, const RECT& item, int left) {
    // A tick in the margin, two pixels thick, centred on the item's height.
    int cy = (item.top + item.bottom) / 2;
    int x = left - 12;
    // With an item from 0 to 20 and left at 17, the first pass goes from (5, 9) down to (8, 12)
    // and up to (14, 6); the second repeats it one pixel lower.
    for (int t = 0; t < 2; ++t) {
        MoveTo(hdc, x, cy - 1 + t);
        LineTo(hdc, x + 3, cy + 2 + t);
        LineTo(hdc, x + 9, cy - 4 + t);
    }
}

void MenuDrawing::separator(HDC hdc, const RECT& item) {
    int y = (item.top + item.bottom) / 2;
    RECT line{item.left, y, item.right, y + 1};
    fill(hdc, line, COLOR_MENUTEXT);
}

void MenuDrawing::bar(HDC hdc, const Menu& menu, const MenuLayout::Bar& layout, int width, int selected) {
    // The layout's height includes the line under the rows: at height 21 the menu colour fills y 0
    // to 19 and the line takes y 20.
    fill(hdc, {0, 0, width, layout.height - 1}, COLOR_MENU);
    fill(hdc, {0, layout.height - 1, width, layout.height}, COLOR_WINDOWFRAME);
    SelectObject(hdc, MenuLayout::font());
    SetBkMode(hdc, TRANSPARENT);
    // Stopping at the shorter list keeps a layout with fewer items than the menu from being read
    // past its end.
    for (int i = 0; i < menu.count() && i < static_cast<int>(layout.items.size()); ++i) {
        const MenuItem& item = menu.items()[static_cast<size_t>(i)];
        const RECT& r = layout.items[static_cast<size_t>(i)];
        if (i == selected) fill(hdc, r, COLOR_HIGHLIGHT);
        SetTextColor(hdc, text_colour(item, i == selected));
        text(hdc, item.label(), r, DT_CENTER);
    }
}

void MenuDrawing::popup(HDC hdc, const Menu& menu, const MenuLayout::Popup& layout, int selected) {
    fill(hdc, {0, 0, layout.width, layout.height}, COLOR_MENU);
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    RECT outline{0, 0, layout.width, layout.height};
    FrameRect(hdc, &outline, frame);
    DeleteObject(frame);
    SelectObject(hdc, MenuLayout::font());
    SetBkMode(hdc, TRANSPARENT);
    for (int i = 0; i < menu.count() && i < static_cast<int>(layout.items.size()); ++i) {
        const MenuItem& item = menu.items()[static_cast<size_t>(i)];
        const RECT& r = layout.items[static_cast<size_t>(i)];
        // Leaving before the highlight means a separator never looks selected.
        if (item.separator()) {
            separator(hdc, r);
            continue;
        }
        if (i == selected) fill(hdc, r, COLOR_HIGHLIGHT);
        COLORREF colour = text_colour(item, i == selected);
        SetTextColor(hdc, colour);
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ old = SelectObject(hdc, pen);
        if (item.flags & MF_CHECKED) check_mark(hdc, r, layout.text_left);
        // The pen must be out of the DC before it is deleted, since GDI does not delete a selected
        // object properly.
        SelectObject(hdc, old);
        DeleteObject(pen);
        // Label and accelerator share one rectangle and are drawn from opposite ends; the layout
        // made it wide enough for both columns and the gap.
        text(hdc, item.label(), {layout.text_left, r.top, layout.text_right, r.bottom}, DT_LEFT);
        text(hdc, item.accelerator(), {layout.text_left, r.top, layout.text_right, r.bottom}, DT_RIGHT);
    }
}

}  // namespace platform::user
