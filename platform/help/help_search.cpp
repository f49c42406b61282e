/*
 * Runs a modal dialog that lets the user pick a topic by title and returns the topic's index. The
 * document's address travels through the dialog's creation parameter to proc, which fills the list
 * from it once. After that the list alone carries the state: typing moves its selection, and
 * choosing reads the topic index stored with the selected row. That index goes back to run as the
 * dialog's result, shifted by one.
 */
#include "platform/help/help_search.h"

#include <iterator>

#include "platform/user/dialogs/dialog_manager.h"

namespace platform::help {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// LBS_NOTIFY makes the list report the double click that proc waits for. LBS_SORT means that a
// row's position is not its topic's index.
const DLGITEMTEMPLATE kItems[] = {
    {6, 6, 160, 9, -1, kChild | SS_LEFT, "STATIC", "&Type a word, or choose a topic:"},
    {6, 17, 160, 12, kSearchEdit, kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, "EDIT", ""},
    {6, 33, 160, 80, kSearchList, kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY | LBS_SORT,
     "LISTBOX", ""},
    {174, 6, 50, 14, IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "BUTTON", "&Go To"},
    {174, 24, 50, 14, IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "Cancel"},
};

const DLGTEMPLATE kTemplate = {nullptr,
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                               30,
                               40,
                               230,
                               118,
                               nullptr,
                               nullptr,
                               "Search",
                               "MS Sans Serif",
                               8,
                               kItems,
                               static_cast<int>(std::size(kItems))};

}  // namespace

int HelpSearch::run(HWND owner, const HelpDocument& doc) {
    // Passing the bare address is enough because the call is modal, so doc outlives the dialog.
    const user::DialogRequest request{0, &kTemplate, owner, proc, reinterpret_cast<LPARAM>(&doc), nullptr};
    const int result = user::dialogs().run_modal(request);
    // Undoes the shift made in choose: topic 0 ends the dialog with 1 and comes back as 0, while
    // Cancel's 0 and a negative result both become -1.
    return result > 0 ? result - 1 : -1;
}

void HelpSearch::fill(HWND dialog, const HelpDocument& doc) {
    const HWND list = GetDlgItem(dialog, kSearchList);
    for (std::size_t i = 0; i < doc.topics().size(); ++i) {
        // LB_ADDSTRING returns the row at which sorting placed the title. If topic 0 is "Zoom" and
        // topic 1 is "Area", "Area" lands in row 0 but carries 1 as its item data, which stays
        // with it when later titles shift the rows.
        const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(doc.topics()[i].title.c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(i));
    }
    SendMessage(list, LB_SETCURSEL, 0, 0);
}

void HelpSearch::follow_typing(HWND dialog) {
    char text[80] = "";
    GetDlgItemText(dialog, kSearchEdit, text, sizeof text);
    // An emptied field leaves the selection where it was.
    if (!*text) return;
    // Starting at -1 searches the whole list from its top, so the result does not depend on the
    // current selection.
    const LRESULT found =
        SendDlgItemMessage(dialog, kSearchList, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    if (found >= 0) SendDlgItemMessage(dialog, kSearchList, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

// The dialog's result is the topic's index plus one, so that 0 stays Cancel's.
void HelpSearch::choose(HWND dialog) {
    const LRESULT at = SendDlgItemMessage(dialog, kSearchList, LB_GETCURSEL, 0, 0);
    // With no row selected, as in an empty list, the dialog stays open.
    if (at < 0) return;
    const LRESULT topic = SendDlgItemMessage(dialog, kSearchList, LB_GETITEMDATA, static_cast<WPARAM>(at), 0);
    EndDialog(dialog, static_cast<int>(topic) + 1);
}

BOOL HelpSearch::proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            fill(dialog, *reinterpret_cast<const HelpDocument*>(lParam));
            user::set_dialog_focus(dialog, GetDlgItem(dialog, kSearchEdit));
            // FALSE tells the dialog manager that the focus has already been set, so it keeps the
            // edit field.
            return FALSE;
        case WM_COMMAND:
            // The control's id is in wParam and its notification code in the high word of lParam.
            if (wParam == kSearchEdit && HIWORD(lParam) == EN_CHANGE) follow_typing(dialog);
            if (wParam == IDOK || (wParam == kSearchList && HIWORD(lParam) == LBN_DBLCLK)) choose(dialog);
            if (wParam == IDCANCEL) EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace platform::help
