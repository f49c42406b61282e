/*
 * Holds the dialog's layout in constant tables and hands out a reference to them. FileDialog::run
 * passes the template to the dialog manager, and the controls are found later by the ids given
 * here.
 */
#include "platform/commdlg/file_dialog_template.h"

#include <iterator>

namespace platform::commdlg {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// LBS_NOTIFY makes the lists send the selection and double-click messages that FileDialog::command
// waits for.
constexpr DWORD kList = kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY | LBS_DISABLENOSCROLL;
constexpr DWORD kCombo = kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST;

// Each label comes before its control, because its mnemonic moves the focus to the next control
// that can take it; the path text after Directories is static and is passed over. LBS_HASSTRINGS
// and CBS_HASSTRINGS let item_text fetch the text of owner-drawn items. A combo box's height
// includes its dropped list.
const DLGITEMTEMPLATE kItems[] = {
    {6, 6, 76, 9, kNameLabel, kChild | SS_LEFT | WS_GROUP, "STATIC", "File &Name:"},
    {6, 16, 90, 12, kNameEdit, kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, "EDIT", ""},
    {6, 32, 90, 68, kFileList, kList | LBS_SORT, "LISTBOX", ""},
    {110, 6, 92, 9, kFolderLabel, kChild | SS_LEFT | WS_GROUP, "STATIC", "&Directories:"},
    {110, 18, 92, 9, kPathText, kChild | SS_LEFT | SS_NOPREFIX, "STATIC", ""},
    {110, 32, 92, 68, kFolderList, kList | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, "LISTBOX", ""},
    {6, 104, 90, 9, kTypeLabel, kChild | SS_LEFT | WS_GROUP, "STATIC", "List Files of &Type:"},
    {6, 114, 90, 36, kTypeCombo, kCombo, "COMBOBOX", ""},
    {110, 104, 92, 9, kDriveLabel, kChild | SS_LEFT | WS_GROUP, "STATIC", "Dri&ves:"},
    {110, 114, 92, 68, kDriveCombo, kCombo | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, "COMBOBOX", ""},
    {208, 6, 50, 14, IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "BUTTON", "OK"},
    {208, 24, 50, 14, IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "BUTTON", "Cancel"},
    {208, 68, 50, 12, kReadOnly, kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, "BUTTON", "&Read Only"},
};

// The caption is empty because init sets it. DS_SETFONT puts the named font to use, and the sizes
// scale with it.
const DLGTEMPLATE kTemplate = {nullptr,
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                               0,
                               0,
                               264,
                               134,
                               nullptr,
                               nullptr,
                               "",
                               "MS Sans Serif",
                               8,
                               kItems,
                               static_cast<int>(std::size(kItems))};

}  // namespace

const DLGTEMPLATE& file_dialog_template() { return kTemplate; }

}  // namespace platform::commdlg
