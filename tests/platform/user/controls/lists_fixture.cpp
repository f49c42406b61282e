/*
 * Gives the list and combo box tests a dialog to work on and a log of what its controls send.
 * make_dialog creates the dialog, and its procedure appends commands, measure requests and draw
 * records to one recorder shared by the whole program. codes and draws_of later pick out the
 * entries of a single control. The fixture's SetUp replaces the recorder, so a test sets its own
 * item height after that and before make_dialog, because the controls ask for it while they are
 * created.
 */
#include "lists_fixture.h"

namespace lists_test {

Recorder& recorder() {
    static Recorder r;
    return r;
}

namespace {

// The program's way of drawing an item of its own.
void draw_like_the_program(const DRAWITEMSTRUCT& d) {
    // An empty list that gets the focus reports item -1. It has no text to fetch, so nothing is
    // drawn, not even the focus rectangle.
    if (d.itemID < 0) return;
    if (d.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        char text[256] = "";
        UINT get = d.CtlType == ODT_COMBOBOX ? CB_GETLBTEXT : LB_GETTEXT;
        SendMessage(d.hwndItem, get, static_cast<WPARAM>(d.itemID), reinterpret_cast<LPARAM>(text));
        COLORREF fg = GetTextColor(d.hDC), bg = GetBkColor(d.hDC);
        if (d.itemState & ODS_SELECTED) {
            SetTextColor(d.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(d.hDC, GetSysColor(COLOR_HIGHLIGHT));
        }
        // The opaque fill covers the whole item, including a focus rectangle left from before, so
        // the rectangle has to be drawn after it.
        ExtTextOut(d.hDC, d.rcItem.left + 4, d.rcItem.top, ETO_OPAQUE, &d.rcItem, text,
                   static_cast<UINT>(lstrlen(text)), nullptr);
        SetTextColor(d.hDC, fg);
        SetBkColor(d.hDC, bg);
    }
    // DrawFocusRect inverts, so a second call on the same rectangle removes it. ODA_FOCUS without
    // ODS_FOCUS therefore takes the rectangle away.
    if ((d.itemAction & ODA_FOCUS) || (d.itemState & ODS_FOCUS)) DrawFocusRect(d.hDC, &d.rcItem);
}

}  // namespace

BOOL dialog_proc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder& r = recorder();
    switch (message) {
        case WM_INITDIALOG:
            r.initialised = true;
            return TRUE;
        case WM_COMMAND:
            // The 16-bit message layout: wParam is the control id, and lParam holds the control's
            // handle in its low word and the notification code in its high word.
            r.commands.push_back({static_cast<int>(wParam), static_cast<HWND>(LOWORD(lParam)), HIWORD(lParam)});
            return TRUE;
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            // Copied before the height is filled in, so the log keeps what the control sent rather
            // than the answer.
            r.measures.push_back({*m, !r.initialised});
            m->itemHeight = r.measure_height;
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            r.draws.push_back(*d);
            draw_like_the_program(*d);
            return TRUE;
        }
        case WM_CTLCOLOR:
            if (!r.ctl_brush || HIWORD(lParam) != CTLCOLOR_LISTBOX) return FALSE;
            SetTextColor(static_cast<HDC>(wParam), r.ctl_text);
            SetBkColor(static_cast<HDC>(wParam), RGB(255, 255, 255));
            return static_cast<BOOL>(r.ctl_brush);
        default:
            return FALSE;
    }
}

HWND ListsTest::make_dialog(const std::vector<DLGITEMTEMPLATE>& items, int cx, int cy) {
    static DLGTEMPLATE t;
    t = DLGTEMPLATE{nullptr,
                    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT,
                    10,
                    10,
                    cx,
                    cy,
                    nullptr,
                    nullptr,
                    "Lists",
                    "MS Sans Serif",
                    8,
                    items.data(),
                    static_cast<int>(items.size())};
    dialog_ = CreateDialogIndirect(0, &t, 0, &dialog_proc);
    // IsDialogMessage turns Tab and similar keys into dialog navigation, so it has to see messages
    // before they are dispatched. dialog_ is read anew for each message.
    h.set_message_filter([this](MSG* m) { return dialog_ && IsDialogMessage(dialog_, m); });
    h.run_until_idle();
    return dialog_;
}

std::vector<std::string> ListsTest::texts(int id, UINT count_message, UINT text_message) const {
    std::vector<std::string> out;
    // An LB_ERR count (-1) skips the loop and gives an empty vector.
    LRESULT n = SendMessage(item(id), count_message, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char buffer[256] = "";
        SendMessage(item(id), text_message, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        out.emplace_back(buffer);
    }
    return out;
}

std::vector<WORD> ListsTest::codes(int id) const {
    std::vector<WORD> out;
    for (const Command& c : recorder().commands)
        if (c.id == id) out.push_back(c.code);
    return out;
}

std::vector<DRAWITEMSTRUCT> ListsTest::draws_of(int id) const {
    std::vector<DRAWITEMSTRUCT> out;
    for (const DRAWITEMSTRUCT& d : recorder().draws)
        if (static_cast<int>(d.CtlID) == id) out.push_back(d);
    return out;
}

}  // namespace lists_test
