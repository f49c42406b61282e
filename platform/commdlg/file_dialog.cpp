/*
 * Runs the open and save dialogs as one modal dialog over the caller's OPENFILENAME. run() passes
 * the object to the dialog procedure, init() links it to the window, and later commands find it
 * again through of(). Choices in the lists change the task's real current directory or pattern_,
 * and relist() then brings the lists and the name field into line. OK passes the typed text
 * through FileNameCheck, whose Decision apply() carries out; only confirm() writes the result and
 * ends the dialog with IDOK.
 */
#include "platform/commdlg/file_dialog.h"

#include <algorithm>
#include <vector>

#include "platform/commdlg/commdlg_state.h"
#include "platform/commdlg/file_dialog_result.h"
#include "platform/commdlg/file_dialog_template.h"
#include "platform/commdlg/typed_name.h"
#include "platform/dos/current_directory.h"
#include "platform/dos/drives.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace platform::commdlg {

namespace {

// The current drive and directory, to go back to with OFN_NOCHANGEDIR.
std::string current_place() {
    // An empty result means the place could not be read, and run() then does not try to go back.
    auto& cwd = dos::current_directory();
    std::string text;
    return cwd.text(cwd.drive(), text) ? text : std::string();
}

}  // namespace

BOOL FileDialog::run() {
    if (ofn_.lStructSize != sizeof(OPENFILENAME)) {
        extended_error() = CDERR_STRUCTSIZE;
        return FALSE;
    }
    extended_error() = 0;
    const std::string start = current_place();
    // The dialog keeps a plain pointer to this object, which stays valid because run_modal returns
    // only when the dialog has ended.
    const user::DialogRequest request{0,    &file_dialog_template(),        ofn_.hwndOwner,
                                      proc, reinterpret_cast<LPARAM>(this), nullptr};
    const int result = user::dialogs().run_modal(request);
    // Only a negative result means that the dialog failed to run. confirm() ends with 0 after
    // setting its own code, which must survive here.
    if (result < 0) extended_error() = CDERR_INITIALIZATION;
    // Browsing moves the current directory even if the user then cancels, so going back does not
    // depend on the result.
    if ((ofn_.Flags & OFN_NOCHANGEDIR) && !start.empty()) dos::current_directory().change_drive_and_directory(start);
    return result == IDOK ? TRUE : FALSE;
}

FileDialog* FileDialog::of(HWND dialog) {
    user::DialogWindow* d = user::DialogWindow::of(dialog);
    return d ? d->linked<FileDialog>() : nullptr;
}

BOOL FileDialog::proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            reinterpret_cast<FileDialog*>(lParam)->init(dialog);
            // FALSE keeps the focus that init() has just set; TRUE would let the dialog manager
            // choose it.
            return FALSE;
        case WM_MEASUREITEM:
            // Takes the window, not the object, because list controls can ask for their item
            // height while being created, before WM_INITDIALOG has linked one.
            FileDialogLists::measure(dialog, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_DRAWITEM:
            FileDialogLists::draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND:
            // wParam carries the control's identifier alone, and the notification code is the high
            // word of lParam.
            if (FileDialog* self = of(dialog)) return self->command(wParam, HIWORD(lParam));
            return FALSE;
        default:
            return FALSE;
    }
}

void FileDialog::init(HWND dialog) {
    hwnd_ = dialog;
    // Linked before the controls are filled, so that notifications they send meanwhile reach this
    // object.
    user::DialogWindow::of(dialog)->link(this);
    SetWindowText(dialog, ofn_.lpstrTitle ? ofn_.lpstrTitle : kind_ == FileDialogKind::save ? "Save As" : "Open");
    lists_ = std::make_unique<FileDialogLists>(dialog);
    filters_ = parse_filters(ofn_.lpstrFilter);
    const int filter = first_filter(filters_, ofn_.nFilterIndex);
    if (!filters_.empty()) pattern_ = filters_[filter].pattern;
    // Has to come before the lists are filled, since it may change the drive and directory they
    // show.
    const std::string proposal = enter_start_directory();
    // A proposal that is itself a pattern, such as *.wav, takes the place of the filter's pattern.
    if (split_typed(proposal).pattern) pattern_ = proposal;
    lists_->fill_types(filters_, filter);
    lists_->fill_drives();
    lists_->show(pattern_);
    SendDlgItemMessage(dialog, kNameEdit, EM_LIMITTEXT, 79, 0);
    set_edit(proposal.empty() ? pattern_ : proposal);
    if (ofn_.Flags & OFN_HIDEREADONLY) ShowWindow(GetDlgItem(dialog, kReadOnly), SW_HIDE);
    CheckDlgButton(dialog, kReadOnly, (ofn_.Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
    place_on_owner();
    user::set_dialog_focus(dialog, GetDlgItem(dialog, kNameEdit));
}

// A proposed full path starts in its directory; otherwise lpstrInitialDir, if
// given, is entered. Returns the name to propose.
std::string FileDialog::enter_start_directory() {
    const TypedName proposed = split_typed(ofn_.lpstrFile ? ofn_.lpstrFile : "");
    auto& cwd = dos::current_directory();
    // For C:\MUSIC\A.WAV this enters C:\MUSIC and proposes A.WAV. If the directory cannot be
    // entered, the whole text is proposed and lpstrInitialDir is not tried.
    if (!proposed.dir.empty()) return cwd.change_drive_and_directory(proposed.dir) ? proposed.name : proposed.text;
    if (ofn_.lpstrInitialDir && *ofn_.lpstrInitialDir) cwd.change_drive_and_directory(ofn_.lpstrInitialDir);
    return proposed.name;
}

// Centred on the owner's window (or the screen), kept on the screen.
void FileDialog::place_on_owner() const {
    RECT screen, around, box;
    GetWindowRect(GetDesktopWindow(), &screen);
    around = screen;
    if (HWND owner = GetWindow(hwnd_, GW_OWNER)) GetWindowRect(owner, &around);
    GetWindowRect(hwnd_, &box);
    const int w = box.right - box.left, h = box.bottom - box.top;
    // On a screen from 0 to 640, an owner from 500 to 700 and a box 300 wide give a centre
    // position of 450, cut to 340. The outer max wins for a box wider than the screen, so its left
    // edge stays visible.
    const int x = std::max(screen.left, std::min((around.left + around.right - w) / 2, screen.right - w));
    const int y = std::max(screen.top, std::min((around.top + around.bottom - h) / 2, screen.bottom - h));
    MoveWindow(hwnd_, x, y, w, h, FALSE);
}

BOOL FileDialog::command(int id, WORD code) {
    switch (id) {
        // When the folder selected is already the current one, Enter goes on to ok() instead of
        // opening it again.
        case IDOK:
            // Enter in the Directories list opens the folder chosen there.
            if (GetFocus() == GetDlgItem(hwnd_, kFolderList) &&
                selection(kFolderList, LB_GETCURSEL) != lists_->tree().current()) {
                folder_chosen(selection(kFolderList, LB_GETCURSEL));
            } else {
                ok();
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(hwnd_, IDCANCEL);
            return TRUE;
        case kFileList:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) file_chosen(code == LBN_DBLCLK);
            return TRUE;
        case kFolderList:
            if (code == LBN_DBLCLK) folder_chosen(selection(kFolderList, LB_GETCURSEL));
            return TRUE;
        case kTypeCombo:
            if (code == CBN_SELCHANGE) type_chosen();
            return TRUE;
        case kDriveCombo:
            if (code == CBN_SELCHANGE) drive_chosen();
            return TRUE;
        default:
            return FALSE;
    }
}

void FileDialog::ok() {
    const FileNameCheck check(hwnd_, {kind_ == FileDialogKind::save, ofn_.Flags, ofn_.lpstrDefExt});
    apply(check.check(edit_text()));
}

void FileDialog::apply(const Decision& decision) {
    switch (decision.action) {
        case Decision::Action::stay:
            user::set_dialog_focus(hwnd_, GetDlgItem(hwnd_, kNameEdit));
            break;
        case Decision::Action::list_pattern:
            // An empty path means that the pattern applies to the current directory.
            if (!decision.path.empty()) dos::current_directory().change_drive_and_directory(decision.path);
            pattern_ = decision.pattern;
            relist();
            set_edit(pattern_);
            user::set_dialog_focus(hwnd_, GetDlgItem(hwnd_, kNameEdit));
            break;
        case Decision::Action::change_directory:
            go_to(decision.path);
            // The field still holds the directory that was typed, which relist() would keep as a
            // name, so the pattern replaces it here.
            set_edit(pattern_);
            user::set_dialog_focus(hwnd_, GetDlgItem(hwnd_, kNameEdit));
            break;
        case Decision::Action::confirm:
            confirm(decision.path);
            break;
    }
}

void FileDialog::go_to(const std::string& directory) {
    dos::current_directory().change_drive_and_directory(directory);
    relist();
}

// The lists after a change of directory, drive or pattern; a name typed in
// the field stays, a pattern there follows the one listed.
void FileDialog::relist() {
    lists_->show(pattern_);
    const TypedName typed = split_typed(edit_text());
    if (typed.text.empty() || typed.pattern) set_edit(pattern_);
}

void FileDialog::folder_chosen(int index) {
    // Covers the -1 of an empty selection as well as a row beyond the tree.
    if (index < 0 || index >= static_cast<int>(lists_->tree().items().size())) return;
    go_to(lists_->tree().path_of(index));
}

void FileDialog::file_chosen(bool confirm_it) {
    const HWND list = GetDlgItem(hwnd_, kFileList);
    const int index = selection(kFileList, LB_GETCURSEL);
    if (index < 0) return;
    // LB_GETTEXT takes no buffer size, so the length is asked first. It leaves out the terminating
    // zero: 79 characters fit, 80 are not copied.
    char name[80] = "";
    if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) < static_cast<LRESULT>(sizeof name))
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name));
    set_edit(name);
    // ok() reads the name back from the field, so the field must be set first; a double click thus
    // passes the same checks as the OK button.
    if (confirm_it) ok();
}

void FileDialog::type_chosen() {
    // The combo's rows are taken to be in the order of filters_, so the row is used directly as
    // the index.
    const int index = selection(kTypeCombo, CB_GETCURSEL);
    if (index < 0 || index >= static_cast<int>(filters_.size())) return;
    pattern_ = filters_[index].pattern;
    relist();
}

void FileDialog::drive_chosen() {
    const int index = selection(kDriveCombo, CB_GETCURSEL);
    if (index < 0) return;
    // The drive number comes from the row's item data, not its position, as the rows need not
    // start at drive a or be consecutive; 2 gives 'c' in the message below.
    const int drive = LOWORD(SendDlgItemMessage(hwnd_, kDriveCombo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    if (!dos::current_directory().set_drive(drive)) {
        const std::string text = std::string("Drive ") + static_cast<char>('a' + drive) +
                                 ": cannot be read.\nCheck the drive and try again.";
        char caption[128];
        GetWindowText(hwnd_, caption, sizeof caption);
        MessageBox(hwnd_, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
    }
    relist();
}

void FileDialog::confirm(const std::string& path) {
    FileChoice choice;
    choice.path = path;
    // The stored index counts from 1: row 2 gives 3, and no selection (-1) is raised to row 0 and
    // gives 1.
    if (!filters_.empty())
        choice.filter_index = static_cast<DWORD>(std::max(0, selection(kTypeCombo, CB_GETCURSEL)) + 1);
    choice.read_only = IsDlgButtonChecked(hwnd_, kReadOnly) == BST_CHECKED;
    if (!write_result(ofn_, choice)) {
        extended_error() = FNERR_BUFFERTOOSMALL;
        // Ending with 0 makes run() return FALSE and leaves the error code just set in place.
        EndDialog(hwnd_, 0);
        return;
    }
    EndDialog(hwnd_, IDOK);
}

std::string FileDialog::edit_text() const {
    char text[128] = "";
    GetDlgItemText(hwnd_, kNameEdit, text, sizeof text);
    return text;
}

void FileDialog::set_edit(const std::string& text) { SetDlgItemText(hwnd_, kNameEdit, text.c_str()); }

// Serves list boxes and combo boxes alike, for messages without parameters; both answer -1 when
// nothing is selected.
int FileDialog::selection(int id, UINT message) const {
    return static_cast<int>(SendDlgItemMessage(hwnd_, id, message, 0, 0));
}

}  // namespace platform::commdlg
