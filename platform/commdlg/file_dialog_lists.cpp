/*
 * Fills the four lists of a file dialog and paints the items of the two that are owner-drawn. A
 * refresh runs in one direction: the file list and path text come from DlgDirList, the folder tree
 * is rebuilt from the current directory, then the matching drive is selected. That last step finds
 * nothing until the drives have been filled in. Filling and drawing meet in the 32-bit item data,
 * whose high word is a kind that picks the picture, while the low word is a level in the tree and
 * a drive number in the combo box.
 */
#include "platform/commdlg/file_dialog_lists.h"

#include <algorithm>
#include <vector>

#include "platform/commdlg/file_dialog_template.h"
#include "platform/commdlg/file_pictures.h"
#include "platform/dos/current_directory.h"
#include "platform/dos/drives.h"
#include "platform/gdi.h"
#include "platform/kernel/codepage.h"
#include "platform/user/dialogs/dialog_window.h"

namespace platform::commdlg {

namespace {

constexpr int kIndent = 8;  // pixels per level of the tree

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    return text;
}

// "c: music" for a local drive with a label, "f: \\srv\music" for a remote one.
std::string drive_text(const dos::Drive& d) {
    // Drive numbers count from 0 for A, so number 2 gives "c:".
    std::string text{static_cast<char>('a' + d.number), ':'};
    // A remote drive without a net name falls back to its label; if that is empty too, the text is
    // the bare "c:".
    const std::string& name = d.kind == dos::DriveKind::remote && !d.net_name.empty() ? d.net_name : d.label;
    if (!name.empty()) {
        text += ' ';
        text += lower(name);
    }
    return text;
}

// Asks the control itself for the text, since the draw record carries just the index and item
// data. List box and combo box need different messages for the same question.
std::string item_text(const DRAWITEMSTRUCT& item) {
    const bool combo = item.CtlType == ODT_COMBOBOX;
    const LRESULT length =
        SendMessage(item.hwndItem, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(item.itemID), 0);
    // A negative length is the control's error reply, for instance for an index it does not have;
    // casting it to a size would ask for a huge buffer.
    if (length < 0) return {};
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(item.hwndItem, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(item.itemID),
                reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

}  // namespace

void FileDialogLists::show(const std::string& pattern) {
    // DlgDirList takes a writable, zero-terminated buffer, so the pattern is copied instead of
    // passing c_str().
    std::vector<char> spec(pattern.begin(), pattern.end());
    spec.push_back('\0');
    DlgDirList(dialog_, spec.data(), kFileList, kPathText, DDL_READWRITE);
    fill_tree();
    select_current_drive();
}

// List indexes are used as tree indexes, here for the selection, so strings go in tree order and
// tree_ is replaced together with the list's content.
void FileDialogLists::fill_tree() {
    tree_ = FolderTree::of_current_directory();
    const HWND list = GetDlgItem(dialog_, kFolderList);
    // Redrawing is off while the list is emptied and refilled, to avoid flicker; it must be turned
    // on again below, and the list invalidated, or the new items would not show.
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const FolderItem& f : tree_.items()) {
        const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.text.c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(f.data()));
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(tree_.current()), 0);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void FileDialogLists::fill_drives() {
    const HWND combo = GetDlgItem(dialog_, kDriveCombo);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (const dos::Drive& d : dos::all_drives()) {
        const std::string text = drive_text(d);
        const LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // Low word the drive number, high word the kind: select_current_drive reads the first,
        // draw_picture the second.
        const auto data = MAKELONG(static_cast<WORD>(d.number), static_cast<WORD>(d.kind));
        SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(data));
    }
}

void FileDialogLists::select_current_drive() {
    const HWND combo = GetDlgItem(dialog_, kDriveCombo);
    const int current = dos::current_directory().drive();
    const LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The entry is found by its drive number and not by its position, so gaps between drive
        // letters do not matter. Without a match the selection stays as it was.
        if (LOWORD(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == current) {
            SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    }
}

void FileDialogLists::fill_types(const std::vector<Filter>& filters, int selected) {
    const HWND combo = GetDlgItem(dialog_, kTypeCombo);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (const Filter& f : filters) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.name.c_str()));
    if (!filters.empty()) SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// Items are as high as the dialog font's lines, and never lower than a picture.
void FileDialogLists::measure(HWND dialog, MEASUREITEMSTRUCT& item) {
    int text_height = 13;
    if (const user::DialogWindow* d = user::DialogWindow::of(dialog)) text_height = d->units.char_height;
    // With pictures 12 pixels high the minimum is 14, so the fallback text height of 13 also gives
    // 14.
    item.itemHeight = static_cast<UINT>(std::max(text_height, FilePictures::height + 2));
}

void FileDialogLists::draw_picture(const DRAWITEMSTRUCT& item, int x, int y) {
    const WORD kind = HIWORD(item.itemData);
    if (item.CtlType == ODT_COMBOBOX)
        FilePictures::draw_drive(item.hDC, x, y, static_cast<dos::DriveKind>(kind));
    else
        FilePictures::draw_folder(item.hDC, x, y, static_cast<FolderKind>(kind) != FolderKind::below);
}

// The focus rectangle is drawn by inversion whenever the list asks for it, as
// the list box's drawing protocol expects.
void FileDialogLists::draw(const DRAWITEMSTRUCT& item) {
    const RECT& r = item.rcItem;
    // A pure focus change skips the repaint and goes straight to the focus rectangle.
    if (item.itemID >= 0 && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        const HBRUSH brush = CreateSolidBrush(back);
        FillRect(item.hDC, &r, brush);
        DeleteObject(brush);
        // In the combo box the low word is a drive number, not a level, and must not indent the
        // item.
        const int level = item.CtlType == ODT_COMBOBOX ? 0 : LOWORD(item.itemData);
        // At level 2 the picture starts at left + 2 + 16 = left + 18, and the text at left + 18 +
        // 16 + 3 = left + 37.
        const int x = r.left + 2 + level * kIndent;
        draw_picture(item, x, r.top + (r.bottom - r.top - FilePictures::height) / 2);
        const std::string text = item_text(item);
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT t{x + FilePictures::width + 3, r.top, r.right, r.bottom};
        // DT_NOPREFIX keeps an ampersand, which DOS allows in names, from being taken as an
        // underline mark.
        DrawText(item.hDC, text.c_str(), static_cast<int>(text.size()), &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if ((item.itemAction & ODA_FOCUS) || (item.itemState & ODS_FOCUS)) DrawFocusRect(item.hDC, &r);
}

}  // namespace platform::commdlg
